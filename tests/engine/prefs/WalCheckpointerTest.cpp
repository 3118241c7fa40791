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

// A writer set up as the store's own (WAL, synchronous=NORMAL, its commits watched) writes through
// several checkpoints, waiting for each to finish before the next write. The journal is restarted
// each time (it stays short), and never by the writer: every sync of the journal happens on the
// checkpointer's thread. No row is lost or written twice.
TEST(WalCheckpointer, TheWriterNeverSyncsTheJournal) {
    TempFolder tmp;
    const fs::path file = tmp / "prefs.db";
    TestSupport::SyncCountingVfs syncs;
    Connection writer;
    std::string error;
    ASSERT_TRUE(writer.Open(file, Connection::Mode::ReadWrite, error)) << error;
    ASSERT_TRUE(writer.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)", error)) << error;
    ASSERT_TRUE(writer.UseWal(error)) << error;
    ASSERT_TRUE(writer.TouchJournal(error)) << error;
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
    Statement count(writer.Handle(), "SELECT COUNT(*), COUNT(DISTINCT key), SUM(value) FROM prefs");
    ASSERT_EQ(count.Step(), SQLITE_ROW);
    EXPECT_EQ(count.Int(0), kSets);
    EXPECT_EQ(count.Int(1), kSets);
    EXPECT_EQ(sqlite3_column_int64(count.Handle(), 2), sqlite3_int64(kSets) * (kSets - 1) / 2);
}
