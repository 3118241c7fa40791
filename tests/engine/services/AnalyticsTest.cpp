/*
 * Drives the static Analytics service against real SQLite files in a temporary folder. Events go
 * in through Initialize and AddProgressionEvent, and what was stored is read back through a
 * separate connection or through ReadFunnel, so the checks rest on the file and not on the
 * service's memory. The service's state is shared by the whole process, so tests that initialise
 * it must shut it down again. Faults are provoked with damaged files, a held lock and a disk that
 * reports itself full, then judged by the number and wording of the captured error lines.
 */
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/sqlite/Connection.h"
#include "engine/sqlite/Statement.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileEventsVfs.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <thread>

using Engine::Analytics;
using Engine::ProgressionStatus;
using Engine::Sqlite::Connection;
using Engine::Sqlite::Statement;
using TestSupport::ReadBytes;
using TestSupport::TempFolder;
using TestSupport::WriteBytes;

namespace {

// One stored event as text, with the columns in the order the SELECT in Rows names them.
struct Row {
    std::string at, status, name;
};

// Reads through its own read-only connection, so only committed rows are seen. A failed open is an
// EXPECT because ASSERT macros need a function that returns void.
std::vector<Row> Rows(const std::filesystem::path& rFile) {
    Connection db;
    std::string error;
    EXPECT_TRUE(db.Open(rFile, Connection::Mode::ReadOnly, error)) << error;
    // Rowid order is the order of insertion here, which lets the tests match rows[0] to the first
    // event they sent.
    Statement q(db.Handle(), "SELECT at, status, name FROM progression ORDER BY rowid");
    std::vector<Row> out;
    while (q.Step() == SQLITE_ROW) out.push_back({q.Text(0), q.Text(1), q.Text(2)});
    return out;
}

// Shuts the service down on every way out of a test, a failed ASSERT included, so that no open
// file leaks into the next test. Declared after the TempFolder, it is destroyed first, while the
// folder is still there.
struct AnalyticsScope {
    ~AnalyticsScope() { Analytics::Shutdown(); }
};

}  // namespace

TEST(Analytics, AppendsEveryProgressionEventWithItsUtcTime) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    const std::time_t before = std::time(nullptr);
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor001");
    Analytics::AddProgressionEvent(ProgressionStatus::Fail, "Floor001");
    // The quote and the SQL inside this name must come back unchanged, and the table must survive,
    // so a name has to be stored as data and never become part of the statement.
    Analytics::AddProgressionEvent(ProgressionStatus::Complete, "Floor'); DROP TABLE progression;--");

    auto rows = Rows(file);  // a second connection: each event is committed when it returns
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].status, "start");
    EXPECT_EQ(rows[1].status, "fail");
    EXPECT_EQ(rows[2].status, "complete");
    EXPECT_EQ(rows[0].name, "Floor001");
    EXPECT_EQ(rows[2].name, "Floor'); DROP TABLE progression;--");
    // A fixed-width form with milliseconds and a Z, such as 2026-12-24T10:00:00.000Z, so that text
    // order is also time order.
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (auto& r : rows) {
        ASSERT_TRUE(std::regex_match(r.at, iso)) << r.at;
        std::tm tm{};
        // Parsing stops after the seconds and leaves the milliseconds and the Z unread. timegm
        // then takes the fields as UTC, where mktime would shift them by the local zone and hide
        // or cause a difference of hours.
        strptime(r.at.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
        EXPECT_NEAR(double(timegm(&tm)), double(before), 2.0) << "UTC, now";
    }
    // Initialising again with the same file keeps appending to it.
    EXPECT_TRUE(Analytics::Initialize(file));
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor002");
    EXPECT_EQ(Rows(file).size(), 4u);
}

TEST(Analytics, FunnelCountsEachNameInFloorOrder) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    // Deliberately out of floor order, with Floor002 tried twice, so both the grouping by name and
    // the sorting have work to do.
    const std::pair<ProgressionStatus, const char*> events[] = {
        {ProgressionStatus::Start, "Floor100"},    {ProgressionStatus::Start, "Floor002"},
        {ProgressionStatus::Fail, "Floor002"},     {ProgressionStatus::Start, "Floor002"},
        {ProgressionStatus::Complete, "Floor002"}, {ProgressionStatus::Start, "Floor1000"},
        {ProgressionStatus::Start, "Floor013"},    {ProgressionStatus::Start, "Floor001"},
        {ProgressionStatus::Complete, "Floor001"},
    };
    for (auto& [status, name] : events) Analytics::AddProgressionEvent(status, name);

    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    ASSERT_TRUE(Analytics::ReadFunnel(file, funnel, error)) << error;
    std::vector<std::string> order;
    for (auto& r : funnel) order.push_back(r.name);
    EXPECT_EQ(order, (std::vector<std::string>{"Floor001", "Floor002", "Floor013", "Floor100", "Floor1000"}));
    // Index 1 is Floor002: started twice, failed once and completed once. The order check above
    // gives these indexes their meaning.
    EXPECT_EQ(funnel[1].starts, 2);
    EXPECT_EQ(funnel[1].fails, 1);
    EXPECT_EQ(funnel[1].completions, 1);
    EXPECT_EQ(funnel[0].completions, 1);
    // Floor100 was only started, so a status without any event has to come out as zero.
    EXPECT_EQ(funnel[3].fails, 0);
}

TEST(Analytics, MissingFileIsReportedAndNotCreated) {
    TempFolder tmp;
    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    EXPECT_FALSE(Analytics::ReadFunnel(tmp / "analytics.db", funnel, error));
    EXPECT_NE(error.find("no events recorded yet"), std::string::npos);
    // Asking for the funnel must leave no empty database behind, as opening in a mode that creates
    // files would.
    EXPECT_FALSE(std::filesystem::exists(tmp / "analytics.db"));
}

namespace {

// Runs on paths where nothing exists yet, so the ReadWrite mode has to create the file. A failed
// ASSERT leaves only this function, and the calling test goes on.
void RunSql(const std::filesystem::path& rFile, const char* rSql) {
    Connection db;
    std::string error;
    ASSERT_TRUE(db.Open(rFile, Connection::Mode::ReadWrite, error)) << error;
    ASSERT_TRUE(db.Exec(rSql, error)) << error;
}

// An events file of our own with enough rows to span several pages, cut to its first two pages.
void Truncated(const std::filesystem::path& rFile) {
    RunSql(rFile, "CREATE TABLE progression(at TEXT, status TEXT, name TEXT)");
    // One transaction around the inserts spares a commit for each of the 400 rows.
    std::string sql = "BEGIN;";
    for (int i = 0; i < 400; ++i)
        sql += "INSERT INTO progression VALUES('2026-12-24T10:00:00.000Z', 'start', 'Floor001');";
    RunSql(rFile, (sql + "COMMIT;").c_str());
    // The text of the rows alone is 400 * 37 = 14800 bytes, so cutting to 8192 loses pages that
    // the database still refers to. The start of the file stays intact, so it still looks like
    // SQLite and fails as malformed.
    std::filesystem::resize_file(rFile, 2 * 4096);
}

}  // namespace

// One kind of unusable file: how to make it, and the words the log line must contain to explain
// the refusal.
struct BadEventsFile {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing and convert to
    // it.
    void (*make)(const std::filesystem::path&);
    const char* why;  // in the line
};

class AnalyticsBadFile : public ::testing::TestWithParam<BadEventsFile> {};

TEST_P(AnalyticsBadFile, IsMovedAsideUntouchedAndEventsGoToAFreshFile) {
    TempFolder tmp;
    AnalyticsScope scope;
    const auto file = tmp / "analytics.db";
    GetParam().make(file);
    // The bytes are kept so that the file can be compared after the failed read and again after it
    // has been moved.
    const std::string original = ReadBytes(file);

    // The funnel of a bad file is an error, and reading it changes nothing.
    std::vector<Analytics::FunnelRow> funnel;
    std::string error;
    EXPECT_FALSE(Analytics::ReadFunnel(file, funnel, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(file), original);

    // Capturing starts after ReadFunnel, so the single error counted below belongs to Initialize.
    Engine::LogCapture log;
    ASSERT_TRUE(Analytics::Initialize(file));
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("is not an events file")) << log.Errors()[0];
    EXPECT_TRUE(log.Contains(GetParam().why)) << log.Errors()[0];
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor001");
    EXPECT_EQ(log.CountErrors(), 1u) << "the event is recorded";
    // Closes the fresh file before the folder is searched and the results are read.
    Analytics::Shutdown();

    std::vector<std::filesystem::path> aside;
    // The prefix must match at position 0. What follows it in the name is left open, and the file
    // is found by listing the folder.
    for (auto& e : std::filesystem::directory_iterator(tmp.Path()))
        if (e.path().filename().string().rfind("analytics.db.corrupt-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "never appended to or altered";
    EXPECT_TRUE(log.Contains(aside[0].string()));
    ASSERT_TRUE(Analytics::ReadFunnel(file, funnel, error)) << error;
    // One name with one start: nothing from the bad file was carried into the fresh one.
    ASSERT_EQ(funnel.size(), 1u);
    EXPECT_EQ(funnel[0].starts, 1);
}

// The four cases fail at different depths: not a database at all, a damaged database, a sound one
// with a foreign table, and the right table name with the wrong columns.
INSTANTIATE_TEST_SUITE_P(
    Files, AnalyticsBadFile,
    ::testing::Values(BadEventsFile{"Text",
                                    [](const std::filesystem::path& p) { std::ofstream(p) << "not a database"; },
                                    "not a database"},
                      BadEventsFile{"Truncated", Truncated, "malformed"},
                      BadEventsFile{"OtherProgramsDatabase",
                                    [](const std::filesystem::path& p) {
                                        RunSql(p, "CREATE TABLE scores(player TEXT, points INTEGER)");
                                    },
                                    "table scores"},
                      BadEventsFile{"ProgressionWithOtherColumns",
                                    [](const std::filesystem::path& p) {
                                        RunSql(p, "CREATE TABLE progression(at INTEGER, what TEXT)");
                                    },
                                    "other columns"}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST(Analytics, AFileLockedForAMomentIsWaitedFor) {
    TempFolder tmp;
    AnalyticsScope scope;
    // Created before Initialize because a SQLite connection is tied to its VFS when it is opened.
    TestSupport::FileEventsVfs files;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    // Another connection (the analytics command, a tool) holds the write lock for a moment.
    Connection other;
    std::string error;
    ASSERT_TRUE(other.Open(file, Connection::Mode::Existing, error)) << error;
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first write,
    // and the event would meet no obstacle.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    // The lock goes once the event has met it, and not before.
    std::thread release([&] {
        // Runs on a second thread because AddProgressionEvent blocks this one. Waiting for the
        // refusal, not for a fixed time, proves that the event really met the lock.
        files.WaitFor(TestSupport::FileEventsVfs::Event::WriteLockRefused);
        other.Exec("COMMIT");
    });
    Engine::LogCapture log;
    Analytics::AddProgressionEvent(ProgressionStatus::Fail, "Floor003");
    release.join();
    EXPECT_EQ(log.CountErrors(), 0u) << (log.Errors().empty() ? "" : log.Errors()[0]);
    ASSERT_EQ(Rows(file).size(), 1u);
    EXPECT_EQ(Rows(file)[0].name, "Floor003");
}

// Depends on the service being shut down, the state that the AnalyticsScope of earlier tests
// leaves behind.
TEST(Analytics, EventBeforeInitialisationIsDroppedWithALine) {
    Engine::LogCapture log;
    Analytics::AddProgressionEvent(ProgressionStatus::Complete, "Floor004");
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("not initialised"));
}

// Each fault is said once: a file that cannot be made, asked for again by the game's second
// start-up step, and the events that are dropped because of it; a disk that fills during play,
// once per spell however many events it refuses.
TEST(Analytics, EachFaultIsOneLine) {
    AnalyticsScope scope;
    TempFolder tmp;
    {
        // A plain file takes the name of the folder, so the folder for the database cannot be
        // made.
        WriteBytes(tmp / "taken", "a file where the folder should be");
        const auto file = tmp / "taken" / "analytics.db";
        Engine::LogCapture log;
        EXPECT_FALSE(Analytics::Initialize(file));
        EXPECT_FALSE(Analytics::Initialize(file));
        for (int floor = 1; floor <= 3; ++floor)
            Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor00" + std::to_string(floor));
        // Two failed initialisations and three dropped events share a single line.
        EXPECT_EQ(log.CountErrors(), 1u) << log.Errors().back();
        EXPECT_TRUE(log.Contains("progression events are dropped"));
    }
    TestSupport::FullDiskVfs disk;
    const auto file = tmp / "analytics.db";
    ASSERT_TRUE(Analytics::Initialize(file));
    Engine::LogCapture log;
    disk.Fill();
    for (int floor = 1; floor <= 3; ++floor)
        Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor00" + std::to_string(floor));
    EXPECT_EQ(log.CountErrors(), 1u);
    // The event that succeeds after this ends the spell. Without it the next refusal would still
    // belong to the first spell and add no line.
    disk.Free();
    Analytics::AddProgressionEvent(ProgressionStatus::Complete, "Floor003");
    disk.Fill();
    Analytics::AddProgressionEvent(ProgressionStatus::Start, "Floor004");
    EXPECT_EQ(log.CountErrors(), 2u) << "a new spell has its line";
    disk.Free();
    // Called by hand because scope was declared first, so its own Shutdown would run only after
    // disk and tmp are gone.
    Analytics::Shutdown();
    // Of the five events only the completion sent while the disk had room is stored. The four
    // refused ones are not kept back and written later.
    ASSERT_EQ(Rows(file).size(), 1u);
    EXPECT_EQ(Rows(file)[0].name, "Floor003");
}

TEST(Analytics, FileBesideIsInThePrefsFolder) {
    EXPECT_EQ(Analytics::FileBeside("/home/p/.local/share/corneroffice/prefs.db"),
              std::filesystem::path("/home/p/.local/share/corneroffice/analytics.db"));
    EXPECT_EQ(Analytics::FileBeside("/tmp/profile-b/mine.db"), std::filesystem::path("/tmp/profile-b/analytics.db"));
}
