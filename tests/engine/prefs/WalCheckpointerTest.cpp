#include "engine/prefs/WalCheckpointer.h"
#include "engine/sqlite/Connection.h"
#include "engine/sqlite/Statement.h"
#include "tests/support/SyncCountingVfs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <thread>

using Engine::PrefsDetail::WalCheckpointer;
using Engine::Sqlite::Connection;
using Engine::Sqlite::Statement;
using TestSupport::TempFolder;
namespace fs = std::filesystem;

namespace {

// A writer set up as the store's own: WAL, synchronous=NORMAL, a table of keys and values.
void OpenWriter(Connection& rWriter, const fs::path& rFile) {
    std::string error;
    ASSERT_TRUE(rWriter.Open(rFile, Connection::Mode::ReadWrite, error)) << error;
    ASSERT_TRUE(rWriter.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)", error)) << error;
    ASSERT_TRUE(rWriter.UseWal(error)) << error;
    ASSERT_TRUE(rWriter.TouchJournal(error)) << error;
}

// Every row 0..rSets-1 is there, once.
void ExpectEveryRowOnce(Connection& rDb, int rSets) {
    Statement count(rDb.Handle(), "SELECT COUNT(*), COUNT(DISTINCT key), SUM(value) FROM prefs");
    ASSERT_EQ(count.Step(), SQLITE_ROW);
    EXPECT_EQ(count.Int(0), rSets);
    EXPECT_EQ(count.Int(1), rSets);
    EXPECT_EQ(sqlite3_column_int64(count.Handle(), 2), sqlite3_int64(rSets) * (rSets - 1) / 2);
}

}  // namespace

// A writer set up as the store's own (WAL, synchronous=NORMAL, its commits watched) writes through
// several checkpoints, waiting for each to finish before the next write. The journal is restarted
// each time (it stays short), and never by the writer: every sync of the journal happens on the
// checkpointer's thread. No row is lost or written twice.
TEST(WalCheckpointer, TheWriterNeverSyncsTheJournal) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    TestSupport::SyncCountingVfs syncs;
    Connection writer;
    OpenWriter(writer, file);
    const int syncsAtOpen = syncs.WalSyncsOn(std::this_thread::get_id());

    WalCheckpointer checkpointer(file);
    checkpointer.Watch(writer.Handle());
    Statement set(writer.Handle(), "INSERT INTO prefs(key, value) VALUES(?1, ?2)", Statement::Use::Again);
    constexpr int kSets = 4 * WalCheckpointer::kPages;
    sqlite3_int64 longestJournal = 0;
    for (int i = 0; i < kSets; ++i) {
        ASSERT_EQ(set.Bind(1, "Key" + std::to_string(i)).Bind(2, i).Run(), SQLITE_DONE) << writer.ErrorText();
        checkpointer.WaitIdle();
        longestJournal = std::max<sqlite3_int64>(longestJournal, fs::file_size(file.string() + "-wal"));
    }
    checkpointer.Unwatch(writer.Handle());

    EXPECT_EQ(syncs.WalSyncsOn(std::this_thread::get_id()), syncsAtOpen) << "the writer synced the journal";
    EXPECT_GE(syncs.WalSyncsOffThread(std::this_thread::get_id()), 2) << "no checkpoint ran";
    EXPECT_LT(longestJournal, sqlite3_int64(2 * WalCheckpointer::kPages) * 4096) << "the journal was never restarted";
    ExpectEveryRowOnce(writer, kSets);
}

// Writing on without waiting, the writer meets the checkpoints and the restarting writes as they
// come (its sets then wait on them, or it restarts the journal itself): every set still succeeds,
// and another connection that opens the file afterwards reads every row once.
TEST(WalCheckpointer, SetsThatMeetTheCheckpointerAreNeitherLostNorDoubled) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    constexpr int kSets = 4 * WalCheckpointer::kPages;
    {
        Connection writer;
        OpenWriter(writer, file);
        WalCheckpointer checkpointer(file);
        checkpointer.Watch(writer.Handle());
        Statement set(writer.Handle(), "INSERT INTO prefs(key, value) VALUES(?1, ?2)", Statement::Use::Again);
        for (int i = 0; i < kSets; ++i)
            ASSERT_EQ(set.Bind(1, "Key" + std::to_string(i)).Bind(2, i).Run(), SQLITE_DONE) << writer.ErrorText();
        checkpointer.Unwatch(writer.Handle());
    }
    Connection reader;
    std::string error;
    ASSERT_TRUE(reader.Open(file, Connection::Mode::ReadOnly, error)) << error;
    ExpectEveryRowOnce(reader, kSets);
}

// A store opens while the window and its GL driver load, when a new thread has to wait for the
// loader: the checkpointer starts its thread only once a checkpoint is due, and then checkpoints.
TEST(WalCheckpointer, StartsItsThreadOnlyWhenACheckpointIsDue) {
    auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()); };
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    Connection writer;
    OpenWriter(writer, file);
    const auto before = threads();
    WalCheckpointer checkpointer(file);
    checkpointer.Watch(writer.Handle());
    Statement set(writer.Handle(), "INSERT INTO prefs(key, value) VALUES(?1, ?2)", Statement::Use::Again);
    int sets = 0;
    for (; sets < WalCheckpointer::kPages / 10; ++sets)
        ASSERT_EQ(set.Bind(1, "Key" + std::to_string(sets)).Bind(2, sets).Run(), SQLITE_DONE) << writer.ErrorText();
    EXPECT_EQ(threads(), before) << "a thread started before any checkpoint was due";

    const auto journalBefore = fs::file_size(file.string() + "-wal");
    for (; sets < 3 * WalCheckpointer::kPages; ++sets) {
        ASSERT_EQ(set.Bind(1, "Key" + std::to_string(sets)).Bind(2, sets).Run(), SQLITE_DONE) << writer.ErrorText();
        checkpointer.WaitIdle();
    }
    checkpointer.Unwatch(writer.Handle());
    EXPECT_EQ(threads(), before + 1);
    EXPECT_LT(fs::file_size(file.string() + "-wal"), 2 * journalBefore + WalCheckpointer::kPages * 4096)
        << "no checkpoint restarted the journal";
    ExpectEveryRowOnce(writer, sets);
}
