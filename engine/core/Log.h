// Debug log: info and error lines, formatted with fmt, and a capture sink for tests.
// Depends on: fmt. Lines go to stdout (info) and stderr (error) unless a capture is installed.
// Any thread may write; lines are never interleaved.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view rText);
    static void Error(std::string_view rText);

    template <class... A>
    static void InfoFormat(fmt::format_string<A...> rFormat, A&&... rArgs) {
        Info(fmt::format(rFormat, std::forward<A>(rArgs)...));
    }
    template <class... A>
    static void ErrorFormat(fmt::format_string<A...> rFormat, A&&... rArgs) {
        Error(fmt::format(rFormat, std::forward<A>(rArgs)...));
    }

    // Silences info lines on the console (errors still print). Used by headless tools.
    static void SetQuiet(bool rQuiet);
};

// Collects every line written while it lives, instead of printing it. Nested captures stack:
// the innermost one receives the lines. A capture made with ThisThread takes only the lines of
// the thread that made it (and must end on that thread); the others go on as before.
class LogCapture;
void WriteLogLine(LogLevel rLevel, std::string_view rText);

class LogCapture {
public:
    struct ThisThread {};
    LogCapture();
    explicit LogCapture(ThisThread);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return mLines; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Infos() const;
    // True when some line of the given level contains rNeedle.
    bool Contains(std::string_view rNeedle) const;
    size_t CountErrors() const;
    void Clear() { mLines.clear(); }

private:
    friend void WriteLogLine(LogLevel, std::string_view);
    std::vector<LogLine> mLines;
    LogCapture* mPrevious;
    bool mThisThread = false;
};

}  // namespace Engine
