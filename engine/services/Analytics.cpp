#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <memory>

namespace fs = std::filesystem;

namespace Engine {

namespace {

struct Sink {
    fs::path file;
    SQLite::Database db;
    SQLite::Statement insert;
    explicit Sink(const fs::path& rFile)
        : file(rFile),
          db(rFile.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE),
          insert(Prepare(db)) {}

    static SQLite::Database& Ready(SQLite::Database& rDb) {
        // WAL: the analytics command may read while the game appends.
        rDb.exec("PRAGMA journal_mode=WAL");
        rDb.exec("PRAGMA synchronous=NORMAL");
        rDb.exec("CREATE TABLE IF NOT EXISTS progression(at TEXT, status TEXT, name TEXT)");
        return rDb;
    }
    static SQLite::Statement Prepare(SQLite::Database& rDb) {
        return SQLite::Statement(Ready(rDb), "INSERT INTO progression(at, status, name) VALUES(?1, ?2, ?3)");
    }
};

std::unique_ptr<Sink> gSink;

// "2026-12-23T09:01:06.123Z"
std::string IsoNow() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return fmt::format("{}.{:03}Z", buf, ms);
}

}  // namespace

const char* ProgressionStatusName(ProgressionStatus rStatus) {
    switch (rStatus) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Fail: return "fail";
        case ProgressionStatus::Complete: return "complete";
    }
    return "start";
}

bool Analytics::Initialize(const fs::path& rFile) {
    if (gSink && gSink->file == rFile) return true;
    gSink.reset();
    std::error_code ec;
    if (fs::path folder = rFile.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    try {
        gSink = std::make_unique<Sink>(rFile);
        return true;
    } catch (const std::exception& e) {
        Log::ErrorFormat("analytics: cannot record events in '{}' ({}); progression events are dropped",
                         rFile.string(), e.what());
        gSink.reset();
        return false;
    }
}

bool Analytics::IsInitialized() { return gSink != nullptr; }

void Analytics::Shutdown() { gSink.reset(); }

void Analytics::AddProgressionEvent(ProgressionStatus rStatus, std::string_view rName) {
    if (!gSink) {
        Log::ErrorFormat("analytics: event {} {} dropped: the service is not initialised",
                         ProgressionStatusName(rStatus), rName);
        return;
    }
    try {
        SQLite::Statement& s = gSink->insert;
        s.bind(1, IsoNow());
        s.bind(2, ProgressionStatusName(rStatus));
        s.bind(3, std::string(rName));
        s.exec();
        s.reset();
    } catch (const std::exception& e) {
        gSink->insert.tryReset();
        Log::ErrorFormat("analytics: event {} {} dropped: {}", ProgressionStatusName(rStatus), rName, e.what());
    }
}

fs::path Analytics::FileBeside(const fs::path& rPrefsFile) { return rPrefsFile.parent_path() / "analytics.db"; }

bool Analytics::ReadFunnel(const fs::path& rFile, std::vector<FunnelRow>& rOut, std::string& rError) {
    rOut.clear();
    std::error_code ec;
    if (!fs::exists(rFile, ec)) {
        rError = "no events recorded yet ('" + rFile.string() + "' does not exist)";
        return false;
    }
    try {
        SQLite::Database db(rFile.string(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db,
                            "SELECT name, SUM(status = 'start'), SUM(status = 'fail'), SUM(status = 'complete') "
                            "FROM progression GROUP BY name ORDER BY length(name), name");
        while (q.executeStep())
            rOut.push_back({q.getColumn(0).getString(), q.getColumn(1).getInt(), q.getColumn(2).getInt(),
                            q.getColumn(3).getInt()});
        return true;
    } catch (const std::exception& e) {
        rError = "cannot read '" + rFile.string() + "': " + e.what();
        rOut.clear();
        return false;
    }
}

}  // namespace Engine
