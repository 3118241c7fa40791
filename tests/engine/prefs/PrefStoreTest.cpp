#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/sqlite/SqliteFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileEventsVfs.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WalCommits.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

using Engine::LogCapture;
using Engine::PrefStore;
using TestSupport::ReadBytes;
using TestSupport::TempFolder;
using TestSupport::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Runs SQL on a file with plain SQLite, as another program would.
void RunSql(const fs::path& rPath, const std::string& rSql) {
    // The ASSERT only leaves this helper, not the calling test, which carries on with whatever is
    // on disk. sqlite3_exec runs several statements separated by semicolons, and some callers rely
    // on that.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(rPath.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, rSql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts the
    // null left by a successful exec.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Gives the first column of the first row as text. A statement that cannot be prepared or yields
// no row gives an empty string, so a comparison with a non-empty expectation fails instead of
// stopping the test.
std::string QueryText(const fs::path& rPath, const std::string& rSql) {
    sqlite3* db = nullptr;
    sqlite3_open(rPath.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, rSql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// Looks only at the folder's own entries and matches the marker anywhere in the name, so a -wal
// moved along with a bad file would count as a second entry. The order is whatever the directory
// yields.
std::vector<fs::path> MovedAsideFiles(const fs::path& rFolder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(rFolder))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
    return out;
}

}  // namespace

// ---- values ----------------------------------------------------------------------------------

TEST(PrefStore, KeepsEveryThirtyTwoBitValueUnderAnyKeyAcrossReopening) {
    TempFolder tmp;
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"PlayerMoney", 0},
        {"GameLevel", 41},
        {"Negative", -7},
        {"Max", INT32_MAX},
        {"Min", INT32_MIN},
        {"", 5},                               // the empty key is a key like any other
        {"Robert'); DROP TABLE prefs;--", 9},  // keys are data, never SQL
        {"Skin7", 1},
        {"关卡", 3},
    };
    {
        PrefStore store(tmp / "prefs.db");
        for (auto& [key, value] : cases) {
            EXPECT_EQ(store.GetInt(key, 1234), 1234) << "absent key '" << key << "' reads the default";
            EXPECT_FALSE(store.HasKey(key));
            ASSERT_TRUE(store.SetInt(key, value));
            EXPECT_EQ(store.GetInt(key, 1234), value) << key;
        }
    }
    PrefStore again(tmp / "prefs.db");
    EXPECT_EQ(again.State(), PrefStore::OpenState::Opened);
    for (auto& [key, value] : cases) {
        EXPECT_TRUE(again.HasKey(key)) << key;
        EXPECT_EQ(again.GetInt(key, 1234), value) << key;
    }
    EXPECT_EQ(again.All().size(), cases.size());
}

TEST(PrefStore, SetWritesOverAndDeleteForgets) {
    TempFolder tmp;
    PrefStore store(tmp / "prefs.db");
    store.SetInt("b", 1);
    store.SetInt("a", 2);
    store.SetInt("b", 3);
    // All() comes back in key order, not in the order of setting: "b" was set first, yet "a"
    // leads. The second set of "b" replaced 1 with 3 and added no second row.
    EXPECT_EQ(store.All(), (std::vector<std::pair<std::string, int32_t>>{{"a", 2}, {"b", 3}}));
    EXPECT_TRUE(store.DeleteKey("b"));
    EXPECT_EQ(store.GetInt("b", -1), -1);
    // Deleting a key that does not exist counts as success, since the key is absent afterwards
    // either way.
    EXPECT_TRUE(store.DeleteKey("never there"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(store.All().empty());
    EXPECT_EQ(store.GetInt("a", 8), 8);
}

TEST(PrefStore, ValueThatIsNoThirtyTwoBitNumberReadsAsNoValueWithOneLine) {
    // Another program (or a hand with the sqlite3 shell) can put anything in the value column:
    // the column's INTEGER affinity keeps what does not look like a whole number as it is.
    struct Case {
        const char* sql;   // the stored value, as SQL
        const char* what;  // in the line
    };
    const Case cases[] = {
        {"'lots'", "text 'lots'"},
        {"X'00FF10'", "a blob of 3 bytes"},
        {"9000000000", "9000000000, outside the 32-bit range"},
        {"-2147483649", "-2147483649, outside the 32-bit range"},
        {"2.5", "the fraction 2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Each case gets its own folder, so neither the bad row nor the earlier log lines of one
        // case reach the next.
        TempFolder tmp;
        fs::path file = tmp / "prefs.db";
        { PrefStore(file).SetInt("GameLevel", 3); }
        // c.sql is pasted in as an SQL literal and not bound, because the case decides the storage
        // class as well: text, blob, integer or fraction.
        RunSql(file, fmt::format("INSERT INTO prefs VALUES('PlayerMoney', {})", c.sql));

        LogCapture log;
        PrefStore store(file);
        EXPECT_EQ(store.GetInt("PlayerMoney", 77), 77) << "no silent zero, truncation or -1";
        EXPECT_FALSE(store.HasKey("PlayerMoney"));
        EXPECT_EQ(store.All(), (std::vector<std::pair<std::string, int32_t>>{{"GameLevel", 3}}));
        // Find tells an unreadable value apart from a missing one, which GetInt and HasKey do not:
        // they treat both as no value.
        EXPECT_EQ(store.Find("PlayerMoney").kind, PrefStore::Stored::Kind::Unreadable);
        EXPECT_EQ(store.Find("PlayerMoney").what, c.what);
        // By now the bad key has been met by GetInt, HasKey, All and two calls of Find, and all of
        // them together may log only one line.
        ASSERT_EQ(log.CountErrors(), 1u) << "one line per key, however often it is read";
        EXPECT_NE(log.Errors()[0].find("'PlayerMoney'"), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.what), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(store.GetInt("GameLevel", 0), 3) << "the other keys read as before";

        // A set mends it; a later bad value gets its line again.
        EXPECT_TRUE(store.SetInt("PlayerMoney", 5));
        EXPECT_EQ(store.GetInt("PlayerMoney", 0), 5);
        // The bad value arrives through another connection while the store is open. The set above
        // ended the first report, so this read logs once more and the count goes from 1 to 2.
        RunSql(file, fmt::format("UPDATE prefs SET value = {} WHERE key = 'PlayerMoney'", c.sql));
        EXPECT_EQ(store.GetInt("PlayerMoney", 8), 8);
        EXPECT_EQ(log.CountErrors(), 2u);
    }
}

TEST(PrefStore, TextThatIsAWholeNumberIsThatNumber) {
    // SQLite turns '42' into 42 on the way in: the same value the game would have stored.
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    { PrefStore created(file); }
    // 2147483647 and -2147483648 are the last values that fit. One step below the lower one,
    // -2147483649, is refused in the test above, so the two tests pin that edge from both sides.
    RunSql(file, "INSERT INTO prefs VALUES('PlayerMoney', '42'), ('Max', 2147483647), ('Min', -2147483648)");
    LogCapture log;
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 42);
    EXPECT_EQ(store.GetInt("Max", 0), INT32_MAX);
    EXPECT_EQ(store.GetInt("Min", 0), INT32_MIN);
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(PrefStore, SetIntsWritesAllPairsInOneTransactionOrNone) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    PrefStore store(file);
    // Counted after the store is open, so commits made while creating the table do not enter the
    // difference.
    int before = TestSupport::WalCommits(file);
    store.SetInt("PlayerMoney", 300);
    store.SetInt("EnergyAbilityLevel", 1);
    EXPECT_EQ(TestSupport::WalCommits(file), before + 2) << "a set is a commit of its own";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    before = TestSupport::WalCommits(file);
    std::pair<std::string_view, int32_t> purchase[] = {{"PlayerMoney", 150}, {"EnergyAbilityLevel", 2}};
    EXPECT_TRUE(store.SetInts(purchase));
    // Two pairs add one commit, where the two single sets above added two.
    EXPECT_EQ(TestSupport::WalCommits(file), before + 1);
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 150);
    EXPECT_EQ(store.GetInt("EnergyAbilityLevel", 0), 2);

    // A write that fails halfway (here another program's trigger refuses it) takes back the ones
    // before it: money is never taken without the level it paid for.
    char* error = nullptr;
    // The trigger fires on UPDATE only, so it can refuse the batch only if setting an existing key
    // updates its row. A REPLACE would delete and insert, and would slip past it.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'EnergyAbilityLevel' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    // The order matters: PlayerMoney goes first, so its 0 is already written when the trigger
    // refuses the level. Reading 150 afterwards proves a rollback and not merely a write that
    // never began.
    std::pair<std::string_view, int32_t> refused[] = {{"PlayerMoney", 0}, {"EnergyAbilityLevel", 3}};
    LogCapture log;
    EXPECT_FALSE(store.SetInts(refused));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 150);
    EXPECT_EQ(store.GetInt("EnergyAbilityLevel", 0), 2);
    // Closing this connection does not remove the trigger, which lives in the file. The set below
    // still succeeds because the trigger's condition matches only EnergyAbilityLevel.
    sqlite3_close(other);
    // The store goes on working after the failed batch.
    EXPECT_TRUE(store.SetInt("PlayerMoney", 90));
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 90);
}

// ---- a disk that fills ------------------------------------------------------------------------

namespace {

// Sets the time between two tries for one test.
class ScopedRetryInterval {
public:
    explicit ScopedRetryInterval(std::chrono::milliseconds rInterval) : mOld(PrefStore::RetryInterval()) {
        PrefStore::SetRetryInterval(rInterval);
    }
    ~ScopedRetryInterval() { PrefStore::SetRetryInterval(mOld); }

private:
    std::chrono::milliseconds mOld;
};

int32_t ReadFromFile(const fs::path& rFile, const char* rKey) {
    return PrefStore(rFile, PrefStore::Access::ReadOnly).GetInt(rKey, -1);
}

}  // namespace

// The sets of a session on a disk that fills go on in memory with one line for the whole spell,
// read back as set, a purchase stays whole, and nothing is tried before its time.
TEST(PrefStoreFullDisk, KeepsTheSessionInMemoryWithOneLine) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    TestSupport::FullDiskVfs disk;
    ScopedRetryInterval later(std::chrono::hours(1));
    PrefStore store(file);
    ASSERT_TRUE(store.SetInt("PlayerMoney", 100));
    disk.Fill();
    LogCapture log;
    for (int32_t money = 110; money <= 1000; money += 10) EXPECT_TRUE(store.SetInt("PlayerMoney", money));
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 1000) << "the money shown keeps rising";
    std::pair<std::string_view, int32_t> purchase[] = {{"PlayerMoney", 400}, {"EnergyAbilityLevel", 2}};
    EXPECT_TRUE(store.SetInts(purchase)) << "a purchase is not refused";
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 400);
    EXPECT_EQ(store.GetInt("EnergyAbilityLevel", 1), 2);
    EXPECT_TRUE(store.HasKey("EnergyAbilityLevel"));
    EXPECT_EQ(store.All(),
              (std::vector<std::pair<std::string, int32_t>>{{"EnergyAbilityLevel", 2}, {"PlayerMoney", 400}}));
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("disk is full")) << log.Errors()[0];
    EXPECT_TRUE(store.HasUnsaved());
    EXPECT_EQ(store.UnsavedCount(), 2u);
    EXPECT_EQ(ReadFromFile(file, "PlayerMoney"), 100);

    // Room again, but no try is due yet: the values wait; asked now, they are written at once.
    disk.Free();
    const int refused = disk.Refused();
    store.Retry();
    EXPECT_TRUE(store.HasUnsaved());
    EXPECT_EQ(disk.Refused(), refused) << "no write was tried before its time";
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_EQ(ReadFromFile(file, "PlayerMoney"), 400);
    EXPECT_EQ(ReadFromFile(file, "EnergyAbilityLevel"), 2);
    EXPECT_EQ(log.CountErrors(), 1u);
}

// Tries come by themselves with the sets once due; what is still kept at the end is written when
// the store closes, and a refusal that is not the disk's is still refused.
TEST(PrefStoreFullDisk, TriesAgainAndWritesEverythingOnceThereIsRoom) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    TestSupport::FullDiskVfs disk;
    ScopedRetryInterval everySet(std::chrono::milliseconds(0));
    {
        PrefStore store(file);
        disk.Fill();
        LogCapture log;
        EXPECT_TRUE(store.SetInt("PlayerMoney", 10));
        EXPECT_TRUE(store.SetInt("GameLevel", 3));
        EXPECT_GT(disk.Refused(), 1) << "each set tried again";
        EXPECT_EQ(log.CountErrors(), 1u) << "failed tries say nothing more";
        disk.Free();
        EXPECT_TRUE(store.SetInt("PlayerMoney", 20));
        EXPECT_FALSE(store.HasUnsaved());
        EXPECT_EQ(ReadFromFile(file, "GameLevel"), 3);
        EXPECT_EQ(ReadFromFile(file, "PlayerMoney"), 20);

        // A second spell, still unwritten when the store closes while there is room.
        disk.Fill();
        EXPECT_TRUE(store.SetInt("PlayerMoney", 30));
        EXPECT_EQ(log.CountErrors(), 2u) << "a new spell has its own line";
        PrefStore::SetRetryInterval(std::chrono::hours(1));
        EXPECT_TRUE(store.SetInt("PlayerMoney", 40));
        disk.Free();
    }
    EXPECT_EQ(ReadFromFile(file, "PlayerMoney"), 40);
}

TEST(PrefStore, FileIsTheDocumentedTableInWalMode) {
    TempFolder tmp;
    fs::path file = tmp / "deeper" / "still" / "prefs.db";  // missing folders are made
    {
        PrefStore store(file);
        store.SetInt("k", 4);
        // WAL mode is recorded in the database file, so a separate connection reports it too.
        EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
        // Another connection sees the value at once: the set is committed, not held open.
        EXPECT_EQ(QueryText(file, "SELECT value FROM prefs WHERE key = 'k'"), "4");
        store.SetInt("k", 5);
        EXPECT_EQ(QueryText(file, "SELECT value FROM prefs WHERE key = 'k'"), "5");
    }
    // sqlite_master keeps the text of the CREATE statement, so this pins its spelling as well as
    // its columns; a change in spacing alone would fail here.
    EXPECT_EQ(QueryText(file, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
}

// The journal's disk syncs stay out of the frames that set values: the journal is there, its
// header written, as soon as the store is open, and the journal still goes back into the file
// once it is long (on a thread of the store's own), where a reader that ignores it sees the sets.
TEST(PrefStore, JournalIsMadeAtOpenAndCheckpointedOnceLong) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    TestSupport::FileEventsVfs files;
    PrefStore store(file);
    EXPECT_GE(fs::file_size(file.string() + "-wal"), 32u) << "no journal header before the first set";
    auto inFileItself = [&](const char* rKey) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(Engine::SqliteFile::ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr);
        sqlite3_stmt* q = nullptr;
        bool found = false;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &q, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(q, 1, rKey, -1, SQLITE_TRANSIENT);
            found = sqlite3_step(q) == SQLITE_ROW;
        }
        sqlite3_finalize(q);
        sqlite3_close(db);
        return found;
    };
    store.SetInt("First", 1);
    EXPECT_FALSE(inFileItself("First")) << "a short journal is left alone";
    // In WAL mode only a checkpoint syncs the database file: the store's own opening made it.
    files.Reset();
    for (int i = 0; i < 1200; ++i) ASSERT_TRUE(store.SetInt("Key" + std::to_string(i), i));
    ASSERT_TRUE(files.WaitFor(TestSupport::FileEventsVfs::Event::DatabaseSynced)) << "no checkpoint came";
    EXPECT_TRUE(inFileItself("First"));
    EXPECT_EQ(store.GetInt("Key1199", 0), 1199);
}

TEST(PrefStore, TwoStoresOnOneFileSeeEachOthersSets) {
    // The prefs tool changes values while the game runs; the game reads the store at every access.
    TempFolder tmp;
    PrefStore game(tmp / "prefs.db");
    PrefStore tool(tmp / "prefs.db");
    // Reading before the tool writes is deliberate: if the store kept values it had once read or
    // missed, the next read would still give 0.
    EXPECT_EQ(game.GetInt("PlayerMoney", 0), 0);
    tool.SetInt("PlayerMoney", 900);
    EXPECT_EQ(game.GetInt("PlayerMoney", 0), 900);
    game.SetInt("PlayerMoney", 850);
    EXPECT_EQ(tool.GetInt("PlayerMoney", 0), 850);
}

TEST(PrefStore, EmptyFileIsAFreshStoreNotAFault) {
    TempFolder tmp;
    // SQLite takes a file of zero bytes for a new database, so this must go down the path of a
    // missing file and not that of a damaged one.
    WriteBytes(tmp / "prefs.db", "");
    LogCapture log;
    PrefStore store(tmp / "prefs.db");
    EXPECT_EQ(store.State(), PrefStore::OpenState::Opened);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_TRUE(store.SetInt("x", 1));
    EXPECT_TRUE(MovedAsideFiles(tmp.Path()).empty());
}

// ---- files that are not a store --------------------------------------------------------------

struct BadFile {
    // Becomes the last part of the test's name, so it may hold only characters that GoogleTest
    // accepts there: no spaces or dashes.
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;  // part of the error line
};

// Carries one BadFile into the test body; it needs no set-up of its own, since the body calls the
// file's make function.
class NotAStore : public ::testing::TestWithParam<BadFile> {};

TEST_P(NotAStore, IsMovedAsideUntouchedAndPlayStartsFromDefaults) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    GetParam().make(file);
    // Taken before the store sees the file, since opening moves it away and puts a new one in its
    // place.
    const std::string original = ReadBytes(file);

    LogCapture log;
    {
        PrefStore store(file);
        EXPECT_EQ(store.State(), PrefStore::OpenState::MovedAside);
        ASSERT_EQ(log.CountErrors(), 1u) << "one line says what happened";
        const std::string line = log.Errors()[0];
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(GetParam().why), std::string::npos) << line;
        EXPECT_NE(line.find(store.MovedAsidePath().string()), std::string::npos) << line;

        // Nothing is lost: the old file sits beside, byte for byte.
        auto aside = MovedAsideFiles(tmp.Path());
        // Exactly one entry also means that no journal was moved along, because a moved -wal would
        // match the same marker.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], store.MovedAsidePath());
        // rfind with position 0 can match only at the start, so this checks that the name begins
        // with the old file name and the marker.
        EXPECT_EQ(aside[0].filename().string().rfind("prefs.db.corrupt-", 0), 0u);
        EXPECT_EQ(ReadBytes(aside[0]), original);

        EXPECT_EQ(store.GetInt("PlayerMoney", 0), 0);
        EXPECT_TRUE(store.SetInt("PlayerMoney", 70));
    }
    // The fresh store is a real one: the next start opens it quietly.
    log.Clear();
    PrefStore next(file);
    EXPECT_EQ(next.State(), PrefStore::OpenState::Opened);
    EXPECT_EQ(next.GetInt("PlayerMoney", 0), 70);
    EXPECT_EQ(log.CountErrors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotAStore,
    ::testing::Values(
        BadFile{"Text", [](const fs::path& p) { WriteBytes(p, "PlayerMoney=100\nGameLevel=3\n"); }, "not a database"},
        BadFile{"TruncatedHeader",
                [](const fs::path& p) { WriteBytes(p, std::string("SQLite format 3\0\x10\x00", 18)); },
                "not a database"},
        BadFile{"OtherProgramsDatabase",
                [](const fs::path& p) { RunSql(p, "CREATE TABLE settings(name TEXT, value TEXT)"); }, "table settings"},
        BadFile{"PrefsBesideOtherTables",
                [](const fs::path& p) {
                    RunSql(p,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                           "CREATE TABLE saves(slot INTEGER)");
                },
                "table saves"},
        BadFile{"PrefsWithOtherColumns",
                [](const fs::path& p) { RunSql(p, "CREATE TABLE prefs(key TEXT, value TEXT, at TEXT)"); },
                "other columns"},
        BadFile{"DamagedPage",
                [](const fs::path& p) {
                    // A real store whose table pages were written over in the middle.
                    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
                    for (int i = 0; i < 400; ++i) sql += fmt::format("INSERT INTO prefs VALUES('key{}', {});", i, i);
                    RunSql(p, sql);
                    std::string bytes = ReadBytes(p);
                    ASSERT_GT(bytes.size(), 3u * 4096);
                    for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = char(0xA5);
                    WriteBytes(p, bytes);
                },
                "malformed"}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST(PrefStore, MovingAsideTakesAStaleWalAlong) {
    // A -wal left beside the new store would be read into it: it goes with the bad file.
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    WriteBytes(file, "not a database at all, not even close");
    WriteBytes(tmp / "prefs.db-wal", "left over");
    PrefStore store(file);
    ASSERT_EQ(store.State(), PrefStore::OpenState::MovedAside);
    // The journal takes the new name of its database plus "-wal", so the pair still belongs
    // together for anyone who wants to recover it.
    EXPECT_EQ(ReadBytes(store.MovedAsidePath().string() + "-wal"), "left over");
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a", 0), 1);
}

TEST(PrefStore, SecondBadFileInTheSameSecondGetsItsOwnName) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    WriteBytes(file, "first bad file");
    { PrefStore store(file); }
    // The first opening left a fresh, valid store at this path; it has to go so that the second
    // opening meets a bad file again.
    fs::remove(file);
    WriteBytes(file, "second bad file");
    { PrefStore store(file); }
    auto aside = MovedAsideFiles(tmp.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    // Directory order is not fixed, so the contents are sorted before comparing. Finding both
    // texts shows that the second move did not overwrite the first file.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

// ---- reading only (the prefs tool's list and get) -------------------------------------------

TEST(PrefStoreReading, BadFileIsReportedAndLeftExactlyAsItIs) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    WriteBytes(file, "PlayerMoney=100\n");
    WriteBytes(tmp / "prefs.db-wal", "left over");
    LogCapture log;
    {
        PrefStore store(file, PrefStore::Access::ReadOnly);
        // The same kind of file gives MovedAside when opened for writing. A reader may not rename
        // it, so it reports the file and serves defaults.
        EXPECT_EQ(store.State(), PrefStore::OpenState::NotAStore);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("PlayerMoney", 3), 3);
        EXPECT_TRUE(store.All().empty());
    }
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_NE(log.Errors()[0].find("is not a preference store"), std::string::npos) << log.Errors()[0];
    EXPECT_TRUE(MovedAsideFiles(tmp.Path()).empty()) << "a read never renames a file";
    EXPECT_EQ(ReadBytes(file), "PlayerMoney=100\n");
    EXPECT_EQ(ReadBytes(tmp / "prefs.db-wal"), "left over");
}

TEST(PrefStoreReading, SoundStoreIsReadAsItIsAndMissingOneIsNotMade) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    {
        // Declared before the reader and therefore destroyed after it. As the last connection to
        // close, it brings the journal back into the file and removes it, so the bytes read below
        // already hold the 120.
        PrefStore game(file);
        game.SetInt("PlayerMoney", 120);
        // While the game runs its sets sit in the -wal: the reader sees them too.
        PrefStore reader(file, PrefStore::Access::ReadOnly);
        EXPECT_EQ(reader.State(), PrefStore::OpenState::ReadOnly);
        EXPECT_EQ(reader.GetInt("PlayerMoney", 0), 120);
    }
    const std::string before = ReadBytes(file);
    {
        PrefStore reader(file, PrefStore::Access::ReadOnly);
        EXPECT_EQ(reader.GetInt("PlayerMoney", 0), 120);
        LogCapture log;
        // A read-only store refuses a set and says so in its result. The capture takes up what the
        // refusal may log; nothing is asserted about it.
        EXPECT_FALSE(reader.SetInt("PlayerMoney", 1));
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_FALSE(fs::exists(tmp / "prefs.db-wal")) << "nothing is made beside it";
    EXPECT_FALSE(fs::exists(tmp / "prefs.db-shm"));
    // Comes after the checks on the side files, because opening for writing makes a journal beside
    // the file.
    EXPECT_EQ(PrefStore(file).GetInt("PlayerMoney", 0), 120);

    LogCapture log;
    PrefStore none(tmp / "no" / "prefs.db", PrefStore::Access::ReadOnly);
    // A missing file is no error for a reader: the state is ReadOnly, reads give the default, and
    // neither the file nor its folder is created.
    EXPECT_EQ(none.State(), PrefStore::OpenState::ReadOnly);
    EXPECT_EQ(none.GetInt("PlayerMoney", 4), 4);
    EXPECT_FALSE(fs::exists(tmp / "no"));
    EXPECT_EQ(log.CountErrors(), 0u);
}

TEST(PrefStoreReading, ASessionPlaysOnFromTheFileAndNeverWritesIt) {
    TempFolder tmp;
    fs::path file = tmp / "prefs.db";
    { PrefStore(file).SetInt("PlayerMoney", 250); }
    const std::string before = ReadBytes(file);
    {
        PrefStore session(file, PrefStore::Access::Session);
        EXPECT_EQ(session.State(), PrefStore::OpenState::MemoryOnly);
        EXPECT_EQ(session.GetInt("PlayerMoney", 0), 250);
        // Unlike a read-only store, a session accepts the set. The 900 lives only as long as this
        // object, and the file still says 250 afterwards.
        EXPECT_TRUE(session.SetInt("PlayerMoney", 900));
        EXPECT_EQ(session.GetInt("PlayerMoney", 0), 900);
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(PrefStore(file).GetInt("PlayerMoney", 0), 250);
}

// ---- a folder that cannot be written ---------------------------------------------------------

namespace {

// Runs rBody as a user whom file permissions bind. Root ignores them, so as root the body runs in
// a child process that has given up root; its test failures come back as a failed exit.
void AsUnprivileged(const fs::path& rFolder, const std::function<void()>& rBody) {
    // Any other user is already bound by permissions, so the body runs directly in this process
    // and its failures are recorded here.
    if (geteuid() != 0) return rBody();
    std::error_code ec;
    // The child will run under this same uid and gid. Owning the files makes the owner permission
    // bits apply to it, as they would to an ordinary user. The iterator does not yield the
    // starting folder, so that one follows separately.
    for (auto& e : fs::recursive_directory_iterator(rFolder)) chown(e.path().c_str(), 65534, 65534);
    chown(rFolder.c_str(), 65534, 65534);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group has to change first: once setuid has given up root, the process may no longer
        // change its group. Exit code 3 keeps a failure here apart from a failed test, which exits
        // with 1.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        rBody();
        // _exit ends the child without unwinding the parent's copied stack or running exit
        // handlers, so the child does not delete the temporary folder that the parent still
        // checks. A failed ASSERT in the body only returns from the body and still arrives here.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child that died from a signal has no exit status to read, so this comes before
    // WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (see above)";
}

// Replaces the permissions with read and execute for everybody. On a folder, execute is what
// allows reaching the files inside, so they can still be opened while none can be created, renamed
// or removed. The modes of the files themselves do not change.
void MakeReadOnly(const fs::path& rPath) {
    fs::permissions(rPath, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace

// A store that cannot be written plays on from memory with one error line, shows what the file
// holds, and leaves the file (or its absence) exactly as it was.
struct UnwritableStore {
    const char* name;
    std::function<void(const fs::path&)> make;  // what is at the store's path before the start
    bool fileOnly;                              // only the file is write-protected; otherwise the whole folder is
    const char* logged;                         // part of the error line, or nullptr
    std::vector<std::tuple<const char*, int, int>> reads;  // key, default, value read
};

// Carries one UnwritableStore into the body, which prepares the folder, takes away the write
// permission and only then opens the store.
class StoreThatCannotBeWritten : public ::testing::TestWithParam<UnwritableStore> {};

TEST_P(StoreThatCannotBeWritten, PlaysOnFromMemoryAndLeavesTheFileAsItWas) {
    const UnwritableStore& c = GetParam();
    TempFolder tmp;
    fs::path folder = tmp / "data";
    fs::path file = folder / "prefs.db";
    fs::create_directory(folder);
    c.make(file);
    const bool existed = fs::exists(file);
    const std::string before = existed ? ReadBytes(file) : std::string();
    if (c.fileOnly)
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    else
        MakeReadOnly(folder);
    AsUnprivileged(tmp.Path(), [&] {
        LogCapture log;
        PrefStore store(file);
        EXPECT_EQ(store.State(), PrefStore::OpenState::MemoryOnly);
        ASSERT_EQ(log.CountErrors(), 1u);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Errors()[0];
        }
        for (auto& [key, fallback, value] : c.reads) EXPECT_EQ(store.GetInt(key, fallback), value) << key;
        EXPECT_TRUE(store.SetInt("PlayerMoney", 1)) << "the session goes on with its values";
        EXPECT_EQ(store.GetInt("PlayerMoney", 0), 1);
    });
    EXPECT_EQ(fs::exists(file), existed);
    if (existed) {
        EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_TRUE(MovedAsideFiles(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    PrefStoreReadOnly, StoreThatCannotBeWritten,
    ::testing::Values(
        UnwritableStore{
            "NewStoreInAReadOnlyFolder", [](const fs::path&) {}, false, "cannot write", {{"GameLevel", 0, 0}}},
        UnwritableStore{"ExistingStoreInAReadOnlyFolder",
                        [](const fs::path& p) {
                            PrefStore store(p);
                            store.SetInt("PlayerMoney", 500);
                            store.SetInt("GameLevel", 4);
                        },
                        false,
                        nullptr,
                        {{"PlayerMoney", 0, 500}, {"GameLevel", 0, 4}}},
        UnwritableStore{"BadFileThatCannotBeMoved",
                        [](const fs::path& p) { WriteBytes(p, "garbage that is not ours to delete"); },
                        false,
                        "cannot be moved aside",
                        {{"GameLevel", 3, 3}}},
        UnwritableStore{"WriteProtectedFileInAWritableFolder",
                        [](const fs::path& p) { PrefStore(p).SetInt("SoundIsOn", 0); },
                        true,
                        nullptr,
                        {{"SoundIsOn", 1, 0}}}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// ---- where the file lives --------------------------------------------------------------------

namespace {

class ScopedEnv {
public:
    ScopedEnv(const char* rName, const char* rValue) : mName(rName) {
        if (const char* old = std::getenv(rName)) mOld = old, mHad = true;
        if (rValue)
            setenv(rName, rValue, 1);
        else
            unsetenv(rName);
    }
    ~ScopedEnv() {
        if (mHad)
            setenv(mName.c_str(), mOld.c_str(), 1);
        else
            unsetenv(mName.c_str());
    }

private:
    std::string mName, mOld;
    bool mHad = false;
};

}  // namespace

TEST(PrefStore, DefaultPathFollowsTheXdgDataHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/srv/profiles/anna", "/srv/profiles/anna/corneroffice/prefs.db"},
        {nullptr, "/home/tester/.local/share/corneroffice/prefs.db"},
        {"", "/home/tester/.local/share/corneroffice/prefs.db"},
        {"relative/data", "/home/tester/.local/share/corneroffice/prefs.db"},  // ignored, as XDG says
    };
    // Outlives every XDG value set in the loop, so the three cases that fall back to the home
    // folder see the same one.
    ScopedEnv home("HOME", "/home/tester");
    for (const Case& c : cases) {
        // Created anew in each pass and undone at its end; a null value removes the variable,
        // which is a different case from setting it to the empty string.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PrefStore::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Prefs, ProcessStoreIsTheOneOpenedAndReopensAfterClose) {
    TempFolder tmp;
    Engine::Prefs::Open(tmp / "a.db");
    Engine::Prefs::SetInt("k", 1);
    EXPECT_EQ(Engine::Prefs::Path(), tmp / "a.db");
    // Opening another file without a Close in between switches the process store over: "k" is
    // absent in b.db, and its 1 is found again once a.db is reopened.
    Engine::Prefs::Open(tmp / "b.db");
    EXPECT_EQ(Engine::Prefs::GetInt("k", 0), 0);
    Engine::Prefs::Open(tmp / "a.db");
    EXPECT_EQ(Engine::Prefs::GetInt("k", 0), 1);
    Engine::Prefs::Close();
    EXPECT_FALSE(Engine::Prefs::IsOpen());
    // With no store open, Path() answers with the default location, which is worked out from the
    // environment. Pointing the variable at the temporary folder keeps the test away from the
    // user's own preferences.
    ScopedEnv xdg("XDG_DATA_HOME", tmp.Path().c_str());
    EXPECT_EQ(Engine::Prefs::Path(), tmp / "corneroffice" / "prefs.db");
}
