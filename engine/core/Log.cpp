/*
 * Escapes each line and sends it to one destination: the calling thread's capture, else the
 * process-wide capture, else the console and the open log file. Info and Error both go through
 * WriteLogLine, which makes that choice. One mutex guards the process-wide capture and the file,
 * and keeps lines of different threads apart. Captures form a chain through mPrevious, so they
 * must end in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace Engine {

namespace {
LogCapture* gCapture = nullptr;
thread_local LogCapture* tThreadCapture = nullptr;
bool gQuiet = false;
std::FILE* gFile = nullptr;
std::mutex gMutex;

}  // namespace

std::string Log::Escaped(std::string_view rText) {
    // Takes unsigned char because a plain char may be signed, and bytes from 0x80 up would then be
    // negative and count as control bytes.
    auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    size_t i = 0;
    // Finds the first byte to escape. C1 controls are the UTF-8 pairs C2 80 to C2 9F; a C2
    // followed by anything else starts an ordinary character and is kept.
    while (i < rText.size() && !control(rText[i]) &&
           !(uint8_t(rText[i]) == 0xC2 && i + 1 < rText.size() && uint8_t(rText[i + 1]) >= 0x80 &&
             uint8_t(rText[i + 1]) <= 0x9F))
        ++i;
    if (i == rText.size()) return std::string(rText);  // the usual line: nothing to escape
    std::string out(rText.substr(0, i));
    for (; i < rText.size(); ++i) {
        const unsigned char c = rText[i];
        if (c == 0xC2 && i + 1 < rText.size() && uint8_t(rText[i + 1]) >= 0x80 && uint8_t(rText[i + 1]) <= 0x9F) {
            out += fmt::format("\\u{:04x}", uint8_t(rText[++i]));
            continue;
        }
        if (!control(c)) {
            out += char(c);
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += fmt::format("\\x{:02x}", c);
        }
    }
    return out;
}

void WriteLogLine(LogLevel rLevel, std::string_view rRaw) {
    const std::string line = Log::Escaped(rRaw);
    const std::string_view rText = line;
    // Needs no lock, since only this thread can reach its own capture. It also comes before the
    // process-wide capture, which therefore misses these lines.
    if (tThreadCapture) {
        tThreadCapture->mLines.push_back({rLevel, std::string(rText)});
        return;
    }
    std::lock_guard lock(gMutex);
    if (gCapture) {
        gCapture->mLines.push_back({rLevel, std::string(rText)});
        return;
    }
    const char* prefix = rLevel == LogLevel::Error ? "[error] " : "";
    // Quiet mode drops info lines from the console only; the file below still gets them.
    if (rLevel == LogLevel::Error || !gQuiet) std::fprintf(stderr, "%s%.*s\n", prefix, int(rText.size()), rText.data());
    if (gFile) {
        std::fprintf(gFile, "%s%.*s\n", prefix, int(rText.size()), rText.data());
        std::fflush(gFile);  // a crash must not eat the lines that lead to it
    }
}

bool Log::OpenFile(std::string_view rFile) {
    namespace fs = std::filesystem;
    const fs::path path(rFile);
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // Keeps the previous run's file, so game.log becomes game.log.1. A failed rename is ignored,
    // and opening with "w" then empties the old file.
    if (fs::exists(path, ec)) fs::rename(path, fs::path(path) += ".1", ec);
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        // Reported before the lock is taken: WriteLogLine locks the same mutex, which is not
        // recursive. A file opened earlier stays in use.
        ErrorFormat("Log: cannot write the log file {}; lines go to the terminal only", path.string());
        return false;
    }
    std::lock_guard lock(gMutex);
    if (gFile) std::fclose(gFile);
    gFile = f;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(gMutex);
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
}

std::string Log::DefaultFilePath() {
    std::filesystem::path base;
    // A relative XDG_STATE_HOME is ignored and HOME is tried instead.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return (base / "corneroffice" / "corneroffice.log").string();
}

void Log::Info(std::string_view rText) { WriteLogLine(LogLevel::Info, rText); }
void Log::Error(std::string_view rText) { WriteLogLine(LogLevel::Error, rText); }
void Log::SetQuiet(bool rQuiet) { gQuiet = rQuiet; }

LogCapture::LogCapture() {
    std::lock_guard lock(gMutex);
    mPrevious = gCapture;
    gCapture = this;
}

// Lives in the thread-local chain; mThisThread tells the destructor which of the two chains to
// restore.
LogCapture::LogCapture(ThisThread) : mPrevious(tThreadCapture), mThisThread(true) { tThreadCapture = this; }

LogCapture::~LogCapture() {
    if (mThisThread) {
        tThreadCapture = mPrevious;
        return;
    }
    std::lock_guard lock(gMutex);
    gCapture = mPrevious;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (auto& l : mLines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::vector<std::string> out;
    for (auto& l : mLines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view rNeedle) const {
    for (auto& l : mLines)
        if (l.text.find(rNeedle) != std::string::npos) return true;
    return false;
}

size_t LogCapture::CountErrors() const {
    size_t n = 0;
    for (auto& l : mLines) n += l.level == LogLevel::Error;
    return n;
}

}  // namespace Engine
