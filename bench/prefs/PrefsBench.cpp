// The preference store's cost per read and per committed write, beside the same work done with
// bare SQLite (one prepared upsert per transaction, WAL, synchronous=NORMAL). Target: a set costs
// at most 1.2 times the bare upsert. Files live in the system's temp folder.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 64;  // about what the game stores: settings, levels, skins, decorations

// Makes a fresh directory for one call of a benchmark function, so each call starts on a new
// database file. Declare it before the store or connection that uses it: locals are destroyed in
// reverse order, so the database closes before its directory goes.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "corneroffice-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so the pattern must
        // be a writable string.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, as a destructor must
        // not let an exception out.
        fs::remove_all(path, ec);
    }
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back(fmt::format("Skin{}", i));
    return keys;
}

void PrefsGet(benchmark::State& rState) {
    Folder folder;
    Engine::PrefStore store(folder.path / "prefs.db");
    auto keys = Keys();
    // Every key is stored before timing, so each timed read finds a value and none falls back to
    // the default.
    for (auto& k : keys) store.SetInt(k, 1);
    size_t i = 0;
    for (auto _ : rState) benchmark::DoNotOptimize(store.GetInt(keys[i++ % kKeys], 0));
}
BENCHMARK(PrefsGet);

void PrefsGetAbsent(benchmark::State& rState) {
    Folder folder;
    Engine::PrefStore store(folder.path / "prefs.db");
    // Nothing is ever written to this store, so each read ends in the default.
    for (auto _ : rState) benchmark::DoNotOptimize(store.GetInt("PlayerMoney", 0));
}
BENCHMARK(PrefsGetAbsent);

void PrefsSet(benchmark::State& rState) {
    Folder folder;
    Engine::PrefStore store(folder.path / "prefs.db");
    auto keys = Keys();
    int32_t v = 0;
    size_t i = 0;
    // The rising value means that no set repeats what its key already holds: the 65th call writes
    // 65 to Skin0, which held 1. The first 64 calls add keys, the later ones replace values.
    for (auto _ : rState) store.SetInt(keys[i++ % kKeys], ++v);
}
BENCHMARK(PrefsSet);

// ---- bare SQLite, the baseline ---------------------------------------------------------------

struct Bare {
    sqlite3* db = nullptr;
    explicit Bare(const fs::path& rFile) {
        // NOMUTEX drops SQLite's own locking of the connection, so only one thread at a time may
        // use it.
        sqlite3_open_v2(rFile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                     nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close while prepared statements remain, so users finalize theirs
    // first.
    ~Bare() { sqlite3_close(db); }
    // The caller owns the statement and must finalize it; it is null when the SQL does not
    // compile. PERSISTENT tells SQLite that the statement will be kept and reused many times.
    sqlite3_stmt* Prepare(const char* rSql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db, rSql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    }
};

// excluded.value is the value the failed insert carried, so writing Skin0 as 1 and then 65 leaves
// one row holding 65.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// With no BEGIN, SQLite runs in autocommit mode and every step is a transaction of its own.
void BareUpsert(benchmark::State& rState) {
    Folder folder;
    Bare bare(folder.path / "prefs.db");
    sqlite3_stmt* upsert = bare.Prepare(kUpsert);
    auto keys = Keys();
    int32_t v = 0;
    size_t i = 0;
    for (auto _ : rState) {
        const std::string& k = keys[i++ % kKeys];
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which holds
        // because keys outlives every step.
        sqlite3_bind_text(upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++v);
        if (sqlite3_step(upsert) != SQLITE_DONE) rState.SkipWithError("upsert failed");
        // A statement must be reset before its parameters can be bound again.
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
}
BENCHMARK(BareUpsert);

// The same upsert inside an explicit BEGIN ... COMMIT, for comparison.
void BareUpsertExplicitTransaction(benchmark::State& rState) {
    Folder folder;
    Bare bare(folder.path / "prefs.db");
    sqlite3_stmt* begin = bare.Prepare("BEGIN");
    sqlite3_stmt* upsert = bare.Prepare(kUpsert);
    sqlite3_stmt* commit = bare.Prepare("COMMIT");
    auto keys = Keys();
    int32_t v = 0;
    size_t i = 0;
    for (auto _ : rState) {
        const std::string& k = keys[i++ % kKeys];
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++v);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        // COMMIT fails when no transaction is open, so this check also catches a BEGIN that
        // failed.
        if (sqlite3_step(commit) != SQLITE_DONE) rState.SkipWithError("commit failed");
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* s : {begin, upsert, commit}) sqlite3_finalize(s);
}
BENCHMARK(BareUpsertExplicitTransaction);

void BareSelect(benchmark::State& rState) {
    Folder folder;
    Bare bare(folder.path / "prefs.db");
    sqlite3_stmt* upsert = bare.Prepare(kUpsert);
    auto keys = Keys();
    for (auto& k : keys) {
        sqlite3_bind_text(upsert, 1, k.data(), int(k.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 1);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_stmt* get = bare.Prepare("SELECT value FROM prefs WHERE key = ?1");
    size_t i = 0;
    for (auto _ : rState) {
        const std::string& k = keys[i++ % kKeys];
        sqlite3_bind_text(get, 1, k.data(), int(k.size()), SQLITE_STATIC);
        // The column is read before the reset, which discards the current row.
        int value = sqlite3_step(get) == SQLITE_ROW ? sqlite3_column_int(get, 0) : 0;
        // The select stops at its row without running to the end, so this reset is also what ends
        // its read transaction.
        sqlite3_reset(get);
        benchmark::DoNotOptimize(value);
    }
    sqlite3_finalize(get);
}
BENCHMARK(BareSelect);

}  // namespace

BENCHMARK_MAIN();
