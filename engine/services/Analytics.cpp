#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/prefs/SqliteFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr SqliteFile::Column kColumns[] = {{"at", "TEXT"}, {"status", "TEXT"}, {"name", "TEXT"}};
constexpr SqliteFile::Shape kShape{"progression", kColumns};

// The open events file. Made only by Open, which checks the file first: a file that is not ours
// (damaged, truncated, another program's) is never written to or altered, but moved aside.
struct Sink {
    fs::path file;
    std::unique_ptr<SQLite::Database> db;
    std::unique_ptr<SQLite::Statement> insert;

    // False, with rError set, when the file cannot serve.
    bool Open(const fs::path& rFile, std::string& rError) {
        file = rFile;
        SqliteFile::Check check = SqliteFile::InspectHeader(file);
        if (check.verdict != SqliteFile::Verdict::Foreign) {
            if (!Connect(rError)) return false;
            check = SqliteFile::InspectSchema(db->getHandle(), kShape);
        }
        if (check.verdict == SqliteFile::Verdict::CannotUse) {
            rError = check.why;
            return false;
        }
        if (check.verdict == SqliteFile::Verdict::Foreign) {
            db.reset();
            fs::path aside = SqliteFile::MoveAside(file, rError);
            if (aside.empty()) {
                rError = fmt::format("it is not an events file ({}) and cannot be moved aside ({})", check.why, rError);
                return false;
            }
            Log::ErrorFormat("analytics: '{}' is not an events file ({}); moved it to '{}', recording afresh",
                             file.string(), check.why, aside.string());
            check = {SqliteFile::Verdict::Empty, {}};
        }
        if (!db && !Connect(rError)) return false;
        try {
            if (check.verdict == SqliteFile::Verdict::Empty)
                db->exec("CREATE TABLE progression(at TEXT, status TEXT, name TEXT)");
            // WAL: the analytics command may read while the game appends.
            db->exec("PRAGMA journal_mode=WAL");
            db->exec("PRAGMA synchronous=NORMAL");
            // The journal is made now, by a first write: its header and the folder that gains it
            // are synced at start-up rather than in the frame of the first event.
            db->exec("PRAGMA user_version = " + std::to_string(db->execAndGet("PRAGMA user_version").getInt()));
            insert = std::make_unique<SQLite::Statement>(*db, "INSERT INTO progression(at, status, name) VALUES(?1, ?2, ?3)");
        } catch (const std::exception& e) {
            rError = e.what();
            return false;
        }
        return true;
    }

    bool Connect(std::string& rError) {
        try {
            db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // The analytics command, or an event of another thread, may hold the lock for a moment.
            db->setBusyTimeout(1000);
            sqlite3_extended_result_codes(db->getHandle(), 1);
            return true;
        } catch (const std::exception& e) {
            rError = e.what();
            return false;
        }
    }
};

std::unique_ptr<Sink> gSink;
bool gDisabled = false;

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
    if (gDisabled) return false;
    if (gSink && gSink->file == rFile) return true;
    gSink.reset();
    std::error_code ec;
    if (fs::path folder = rFile.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    auto sink = std::make_unique<Sink>();
    std::string error;
    if (!sink->Open(rFile, error)) {
        Log::ErrorFormat("analytics: cannot record events in '{}' ({}); progression events are dropped",
                         rFile.string(), error);
        return false;
    }
    gSink = std::move(sink);
    return true;
}

bool Analytics::IsInitialized() { return gSink != nullptr; }

void Analytics::Shutdown() { gSink.reset(); }

void Analytics::Disable() {
    gSink.reset();
    gDisabled = true;
}

void Analytics::Enable() { gDisabled = false; }

void Analytics::AddProgressionEvent(ProgressionStatus rStatus, std::string_view rName) {
    if (gDisabled) return;
    if (!gSink) {
        Log::ErrorFormat("analytics: event {} {} dropped: the service is not initialised",
                         ProgressionStatusName(rStatus), rName);
        return;
    }
    try {
        SQLite::Statement& s = *gSink->insert;
        s.bind(1, IsoNow());
        s.bind(2, ProgressionStatusName(rStatus));
        s.bind(3, std::string(rName));
        s.exec();
        s.reset();
    } catch (const std::exception& e) {
        gSink->insert->tryReset();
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
