#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
LogCapture* gCapture = nullptr;
thread_local LogCapture* tThreadCapture = nullptr;
bool gQuiet = false;
std::mutex gMutex;

}  // namespace

void WriteLogLine(LogLevel rLevel, std::string_view rText) {
    if (tThreadCapture) {
        tThreadCapture->mLines.push_back({rLevel, std::string(rText)});
        return;
    }
    std::lock_guard lock(gMutex);
    if (gCapture) {
        gCapture->mLines.push_back({rLevel, std::string(rText)});
        return;
    }
    if (rLevel == LogLevel::Error) {
        std::fprintf(stderr, "[error] %.*s\n", int(rText.size()), rText.data());
    } else if (!gQuiet) {
        std::fprintf(stdout, "%.*s\n", int(rText.size()), rText.data());
    }
}

void Log::Info(std::string_view rText) { WriteLogLine(LogLevel::Info, rText); }
void Log::Error(std::string_view rText) { WriteLogLine(LogLevel::Error, rText); }
void Log::SetQuiet(bool rQuiet) { gQuiet = rQuiet; }

LogCapture::LogCapture() {
    std::lock_guard lock(gMutex);
    mPrevious = gCapture;
    gCapture = this;
}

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
