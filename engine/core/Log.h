// Debug log: info and error lines, formatted with fmt, and a capture sink for tests.
// Depends on: fmt (its core header only: nearly every unit includes this one, so it stays light;
// a unit that formats its own types includes fmt/format.h itself). Unless a capture is installed, errors go to stderr
// ("[error] ..."), info lines to stderr too unless console info is off, and every line to the log file when one is
// open. stdout is never written: it belongs to what a command prints (a headless run's JSON line). Any thread may
// write; lines are never interleaved. A line is one line: its control bytes (a newline, an escape sequence, a NUL in
// quoted outside text) are written escaped, "\x1b", so nothing a file or a script holds can drive the terminal or cut a
// line short.
#pragma once

#include <fmt/core.h>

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

    // rText with its control bytes written as escapes: \n, \r, \t, \0, \x1b and the like for
    // the C0 bytes and DEL, \u0080 to \u009f for the C1 controls in UTF-8; everything else as it is.
    static std::string Escaped(std::string_view rText);

    // Silences info lines on the console (errors still print). Used by headless tools.
    static void SetQuiet(bool rQuiet);
    // Info lines on the console (stderr) or not; on by default.
    static void SetConsoleInfo(bool rOn) { SetQuiet(!rOn); }
    // Every later line is also written to rPath (made anew, its folders made as needed; the
    // previous run's file is kept beside it as "<name>.1"). False, with one error line, when it
    // cannot be written; the console goes on as before.
    static bool OpenFile(std::string_view rPath);
    static void CloseFile();
    // The game's log file: $XDG_STATE_HOME/corneroffice/corneroffice.log, by default under
    // ~/.local/state; empty when neither XDG_STATE_HOME nor HOME is set.
    static std::string DefaultFilePath();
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
