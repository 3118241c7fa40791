#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/sqlite/Connection.h"
#include "engine/sqlite/SqliteFile.h"
#include "engine/sqlite/Statement.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

namespace Engine {

using Sqlite::Connection;
using Sqlite::Statement;

namespace {

constexpr SqliteFile::Column kColumns[] = {{"at", "TEXT"}, {"status", "TEXT"}, {"name", "TEXT"}};
constexpr SqliteFile::Shape kShape{"progression", kColumns};

// The open events file. Made only by Open, which checks the file first: a file that is not ours
// (damaged, truncated, another program's) is never written to or altered, but moved aside.
struct Sink {
    fs::path file;
    Connection db;
    // Declared after db so that it is destroyed first, while the connection it was prepared on
    // still exists.
    Statement insert;

    // False, with rError set, when the file cannot serve.
    bool Open(const fs::path& rFile, std::string& rError) {
        file = rFile;
        SqliteFile::Check check = SqliteFile::InspectHeader(file);
        if (check.verdict != SqliteFile::Verdict::Foreign) {
            if (!db.Open(file, Connection::Mode::ReadWrite, rError)) return false;
            check = SqliteFile::InspectSchema(db.Handle(), kShape);
        }
        if (check.verdict == SqliteFile::Verdict::CannotUse) {
            rError = check.why;
            return false;
        }
        if (check.verdict == SqliteFile::Verdict::Foreign) {
            db.Close();
            fs::path aside = SqliteFile::MoveAside(file, rError);
            if (aside.empty()) {
                rError = fmt::format("it is not an events file ({}) and cannot be moved aside ({})", check.why, rError);
                return false;
            }
            Log::ErrorFormat("analytics: '{}' is not an events file ({}); moved it to '{}', recording afresh",
                             file.string(), check.why, aside.string());
            check = {SqliteFile::Verdict::Empty, {}};
        }
        if (!db.IsOpen() && !db.Open(file, Connection::Mode::ReadWrite, rError)) return false;
        if (check.verdict == SqliteFile::Verdict::Empty && !db.Exec(SqliteFile::CreateTableSql(kShape).c_str(), rError))
            return false;
        // WAL: the analytics command may read while the game appends. The journal is made now, so
        // that its header and the folder that gains it are synced at start-up rather than in the
        // frame of the first event.
        if (!db.UseWal(rError) || !db.TouchJournal(rError)) return false;
        insert = Statement(db.Handle(), "INSERT INTO progression(at, status, name) VALUES(?1, ?2, ?3)",
                           Statement::Use::Again);
        if (!insert.IsPrepared()) {
            rError = db.ErrorText();
            return false;
        }
        return true;
    }
};

std::unique_ptr<Sink> gSink;
bool gDisabled = false;
// The file that could not serve (its line is out: asked for again, it fails quietly, and the
// events it would have held are dropped without a line each), and whether appends are failing
// now (a full disk: one line for the spell).
fs::path gFailedFile;
bool gAppendsFailing = false;

// "2026-12-23T09:01:06.123Z"
std::string IsoNow() {
    auto now = std::chrono::system_clock::now();
    // Keeps the milliseconds within the second: a count of 1700000000123 leaves 123. The format
    // pads to three digits, so 7 is written as 007.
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
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Fail:
            return "fail";
        case ProgressionStatus::Complete:
            return "complete";
    }
    return "start";
}

bool Analytics::Initialize(const fs::path& rFile) {
    if (gDisabled) return false;
    if (gSink && gSink->file == rFile) return true;
    if (!gSink && !gFailedFile.empty() && gFailedFile == rFile) return false;
    gSink.reset();
    gFailedFile.clear();
    gAppendsFailing = false;
    std::error_code ec;
    if (fs::path folder = rFile.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    auto sink = std::make_unique<Sink>();
    std::string error;
    if (!sink->Open(rFile, error)) {
        Log::ErrorFormat("analytics: cannot record events in '{}' ({}); progression events are dropped", rFile.string(),
                         error);
        gFailedFile = rFile;
        return false;
    }
    gSink = std::move(sink);
    return true;
}

bool Analytics::IsInitialized() { return gSink != nullptr; }

void Analytics::Shutdown() {
    gSink.reset();
    gFailedFile.clear();
    gAppendsFailing = false;
}

void Analytics::Disable() {
    gSink.reset();
    gDisabled = true;
}

void Analytics::Enable() { gDisabled = false; }

void Analytics::AddProgressionEvent(ProgressionStatus rStatus, std::string_view rName) {
    if (gDisabled) return;
    if (!gSink) {
        if (!gFailedFile.empty()) return;  // its file's line said that events are dropped
        Log::ErrorFormat("analytics: event {} {} dropped: the service is not initialised",
                         ProgressionStatusName(rStatus), rName);
        return;
    }
    Statement& s = gSink->insert;
    if (s.Bind(1, IsoNow()).Bind(2, ProgressionStatusName(rStatus)).Bind(3, rName).Run() == SQLITE_DONE) {
        gAppendsFailing = false;
        return;
    }
    if (std::exchange(gAppendsFailing, true)) return;
    Log::ErrorFormat("analytics: event {} {} dropped: {}; later events are dropped quietly while this lasts",
                     ProgressionStatusName(rStatus), rName, gSink->db.ErrorText());
}

fs::path Analytics::FileBeside(const fs::path& rPrefsFile) { return rPrefsFile.parent_path() / "analytics.db"; }

bool Analytics::ReadFunnel(const fs::path& rFile, std::vector<FunnelRow>& rOut, std::string& rError) {
    rOut.clear();
    std::error_code ec;
    if (!fs::exists(rFile, ec)) {
        rError = "no events recorded yet ('" + rFile.string() + "' does not exist)";
        return false;
    }
    Connection db;
    std::string why;
    if (db.Open(rFile, Connection::Mode::ReadOnly, why)) {
        // Each comparison yields 1 or 0, so the sums are counts: rows of start, fail, start and
        // complete for one name give 2, 1 and 1.
        Statement q(db.Handle(),
                    "SELECT name, SUM(status = 'start'), SUM(status = 'fail'), SUM(status = 'complete') "
                    "FROM progression GROUP BY name ORDER BY length(name), name");
        int rc;
        while ((rc = q.Step()) == SQLITE_ROW) rOut.push_back({q.Text(0), q.Int(1), q.Int(2), q.Int(3)});
        // Any other ending is an error, and the rows read before it are cleared below so that a
        // partial funnel is not returned.
        if (rc == SQLITE_DONE) return true;
        why = db.ErrorText();
    }
    rError = "cannot read '" + rFile.string() + "': " + why;
    rOut.clear();
    return false;
}

}  // namespace Engine
