#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr const char* kSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

// A statement used once (schema checks, listing); finalised when it goes out of scope.
class OneShot {
public:
    OneShot(sqlite3* rDb, const char* rSql) { mRc = sqlite3_prepare_v2(rDb, rSql, -1, &mStmt, nullptr); }
    ~OneShot() { sqlite3_finalize(mStmt); }
    OneShot(const OneShot&) = delete;
    OneShot& operator=(const OneShot&) = delete;
    // SQLITE_ROW, SQLITE_DONE or an error code (also a failed prepare).
    int Step() { return mRc == SQLITE_OK ? sqlite3_step(mStmt) : mRc; }
    std::string Text(int rColumn) const {
        const unsigned char* t = sqlite3_column_text(mStmt, rColumn);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    }
    int Int(int rColumn) const { return sqlite3_column_int(mStmt, rColumn); }

private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc;
};

bool IsDamage(int rCode) {
    int primary = rCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// "20261223T090106Z": sorts by time and holds no character a file name would trip over.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// A path as an SQLite URI, for the immutable read-only open.
std::string FileUri(const fs::path& rPath) {
    std::string out = "file:";
    for (unsigned char c : rPath.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) out += fmt::format("%{:02X}", c);
        else out += char(c);
    }
    return out + "?immutable=1";
}

}  // namespace

PrefStore::PrefStore(fs::path rPath) : mPath(std::move(rPath)) { OpenOrRecover(); }

void PrefStore::OpenOrRecover() {
    std::string error;
    std::error_code ec;
    if (fs::path folder = mPath.parent_path(); !folder.empty()) fs::create_directories(folder, ec);

    auto cannotWrite = [this](const std::string& rWhy) {
        CloseDb();
        // Keep what the file holds readable for this session, when it can still be read.
        std::vector<std::pair<std::string, int32_t>> seed;
        std::string ignored;
        // A WAL-mode file whose folder is read-only can only be read as immutable (no -shm).
        for (int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}) {
            if (OpenFile(flags, ignored) && Inspect().verdict == Verdict::Store) {
                seed = All();
                break;
            }
        }
        Log::ErrorFormat("prefs: cannot write '{}' ({}); playing on, but nothing of this session will be kept",
                         mPath.string(), rWhy);
        OpenMemory(seed);
    };

    if (ec) return cannotWrite("cannot create its folder: " + ec.message());
    // Look at the header before SQLite does: SQLite discards a -wal it finds beside a file it
    // cannot read, and what sits beside a bad file must go aside with it untouched.
    Check check = InspectHeader();
    if (check.verdict != Verdict::NotAStore) {
        if (!OpenFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)) return cannotWrite(error);
        check = Inspect();
    }
    if (check.verdict == Verdict::NotAStore) {
        CloseDb();
        if (!MoveAside(error)) {
            Log::ErrorFormat(
                "prefs: '{}' is not a preference store ({}) and cannot be moved aside ({}); playing from defaults, "
                "nothing of this session will be kept",
                mPath.string(), check.why, error);
            OpenMemory({});
            return;
        }
        Log::ErrorFormat("prefs: '{}' is not a preference store ({}); moved it to '{}', starting from defaults",
                         mPath.string(), check.why, mMovedAside.string());
        mState = OpenState::MovedAside;
        if (!OpenFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error)) return cannotWrite(error);
        check = Inspect();
    }
    if (check.verdict == Verdict::CannotUse || check.verdict == Verdict::NotAStore) return cannotWrite(check.why);
    // Asked for read-write, SQLite falls back to reading a write-protected file.
    if (sqlite3_db_readonly(mDb, "main") == 1) return cannotWrite("the file is read-only");
    if (check.verdict == Verdict::Empty && !CreateSchema(error)) return cannotWrite(error);
    if (!UseWal(error) || !Prepare(error)) return cannotWrite(error);
}

PrefStore::~PrefStore() { CloseDb(); }

bool PrefStore::OpenFile(int rFlags, std::string& rError) {
    CloseDb();
    std::string name = (rFlags & SQLITE_OPEN_URI) ? FileUri(mPath) : mPath.string();
    int rc = sqlite3_open_v2(name.c_str(), &mDb, rFlags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        rError = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        CloseDb();
        return false;
    }
    sqlite3_extended_result_codes(mDb, 1);
    // Another process (the prefs tool while the game runs) may hold the write lock for a moment.
    sqlite3_busy_timeout(mDb, 1000);
    return true;
}

PrefStore::Check PrefStore::InspectHeader() const {
    std::error_code ec;
    if (!fs::exists(mPath, ec) || fs::file_size(mPath, ec) == 0 || ec) return {Verdict::Empty, {}};
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char head[sizeof kMagic] = {};
    std::ifstream in(mPath, std::ios::binary);
    if (!in) return {Verdict::CannotUse, "it cannot be read"};
    in.read(head, sizeof head);
    if (in.gcount() != sizeof head || std::memcmp(head, kMagic, sizeof head) != 0)
        return {Verdict::NotAStore, "file is not a database"};
    return {Verdict::Store, {}};
}

PrefStore::Check PrefStore::Inspect() {
    // Reading the schema reads the file's header and first page: anything that is not an SQLite
    // database fails here with NOTADB or CORRUPT. Any other failure (no permission, a WAL file
    // that cannot be opened) says nothing about the file and must never get it moved aside.
    std::vector<std::pair<std::string, std::string>> objects;
    {
        OneShot q(mDb, "SELECT type, name FROM sqlite_master");
        int rc;
        while ((rc = q.Step()) == SQLITE_ROW) objects.emplace_back(q.Text(0), q.Text(1));
        if (rc != SQLITE_DONE) {
            std::string why = sqlite3_errmsg(mDb);
            return {IsDamage(rc) ? Verdict::NotAStore : Verdict::CannotUse, why};
        }
    }
    if (objects.empty()) return {Verdict::Empty, {}};

    std::string others;
    bool hasTable = false;
    for (auto& [type, name] : objects) {
        if (type == "table" && name == "prefs") hasTable = true;
        else if (!(type == "index" && name == "sqlite_autoindex_prefs_1"))
            others += (others.empty() ? "" : ", ") + type + " " + name;
    }
    if (!others.empty()) return {Verdict::NotAStore, "it holds " + others};
    if (!hasTable) return {Verdict::NotAStore, "it has no prefs table"};

    {
        OneShot q(mDb, "PRAGMA table_info(prefs)");
        struct Column {
            std::string name, type;
            int notNull, pk;
        };
        std::vector<Column> cols;
        int rc;
        while ((rc = q.Step()) == SQLITE_ROW) cols.push_back({q.Text(1), q.Text(2), q.Int(3), q.Int(5)});
        if (rc != SQLITE_DONE) return {IsDamage(rc) ? Verdict::NotAStore : Verdict::CannotUse, sqlite3_errmsg(mDb)};
        bool shaped = cols.size() == 2 && cols[0].name == "key" && EqualsNoCase(cols[0].type, "TEXT") &&
                      cols[0].pk == 1 && cols[1].name == "value" && EqualsNoCase(cols[1].type, "INTEGER") &&
                      cols[1].notNull == 1 && cols[1].pk == 0;
        if (!shaped) return {Verdict::NotAStore, "its prefs table has other columns"};
    }
    {
        // A damaged page further in would otherwise only show when that key is read or written.
        OneShot q(mDb, "PRAGMA quick_check");
        int rc = q.Step();
        if (rc != SQLITE_ROW) return {IsDamage(rc) ? Verdict::NotAStore : Verdict::CannotUse, sqlite3_errmsg(mDb)};
        if (std::string report = q.Text(0); report != "ok") {
            // The report runs over lines ("*** in database main ***", "Page 2: ..."): keep one.
            std::string first;
            std::istringstream lines(report);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line.rfind("***", 0) != 0) {
                    first = line;
                    break;
                }
            return {Verdict::NotAStore, "database disk image is malformed: " + first};
        }
    }
    return {Verdict::Store, {}};
}

bool PrefStore::CreateSchema(std::string& rError) {
    char* message = nullptr;
    if (sqlite3_exec(mDb, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        rError = message ? message : sqlite3_errmsg(mDb);
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool PrefStore::UseWal(std::string& rError) {
    {
        OneShot q(mDb, "PRAGMA journal_mode=WAL");
        int rc = q.Step();
        if (rc != SQLITE_ROW) {
            rError = sqlite3_errmsg(mDb);
            return false;
        }
        if (std::string mode = q.Text(0); !EqualsNoCase(mode, "wal")) {
            rError = "the file cannot be put in WAL mode (it stays in " + mode + " mode)";
            return false;
        }
    }
    OneShot sync(mDb, "PRAGMA synchronous=NORMAL");
    if (sync.Step() != SQLITE_DONE) {
        rError = sqlite3_errmsg(mDb);
        return false;
    }
    return true;
}

bool PrefStore::Prepare(std::string& rError) {
    auto prepare = [this](const char* rSql, sqlite3_stmt** rOut) {
        return sqlite3_prepare_v3(mDb, rSql, -1, SQLITE_PREPARE_PERSISTENT, rOut, nullptr) == SQLITE_OK;
    };
    if (!prepare("SELECT value FROM prefs WHERE key = ?1", &mGet) ||
        !prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 &mSet) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &mDelete)) {
        rError = sqlite3_errmsg(mDb);
        return false;
    }
    return true;
}

void PrefStore::OpenMemory(const std::vector<std::pair<std::string, int32_t>>& rSeed) {
    CloseDb();
    mState = OpenState::MemoryOnly;
    mMovedAside.clear();
    std::string error;
    // An in-memory database cannot fail to open short of running out of memory.
    sqlite3_open_v2(":memory:", &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    CreateSchema(error);
    Prepare(error);
    for (auto& [key, value] : rSeed) SetInt(key, value);
}

bool PrefStore::MoveAside(std::string& rError) {
    std::string base = mPath.string() + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    // The side files first: a stale -wal left beside the fresh store would be replayed into it.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path from = mPath.string() + side;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, target + side, ec);
        if (ec) {
            rError = ec.message();
            return false;
        }
    }
    fs::rename(mPath, target, ec);
    if (ec) {
        rError = ec.message();
        return false;
    }
    mMovedAside = target;
    return true;
}

void PrefStore::CloseDb() {
    for (sqlite3_stmt** s : {&mGet, &mSet, &mDelete}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (mDb) sqlite3_close_v2(mDb);
    mDb = nullptr;
}

void PrefStore::ReportStep(const char* rWhat, std::string_view rKey) const {
    Log::ErrorFormat("prefs: cannot {} '{}' in '{}': {}", rWhat, rKey, mPath.string(), sqlite3_errmsg(mDb));
}

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
static const char* KeyText(std::string_view rKey) { return rKey.data() ? rKey.data() : ""; }

int32_t PrefStore::GetInt(std::string_view rKey, int32_t rDefault) const {
    sqlite3_bind_text(mGet, 1, KeyText(rKey), int(rKey.size()), SQLITE_STATIC);
    int rc = sqlite3_step(mGet);
    int32_t value = rDefault;
    if (rc == SQLITE_ROW) value = sqlite3_column_int(mGet, 0);
    else if (rc != SQLITE_DONE) ReportStep("read", rKey);
    sqlite3_reset(mGet);
    return value;
}

bool PrefStore::SetInt(std::string_view rKey, int32_t rValue) {
    sqlite3_bind_text(mSet, 1, KeyText(rKey), int(rKey.size()), SQLITE_STATIC);
    sqlite3_bind_int(mSet, 2, rValue);
    int rc = sqlite3_step(mSet);
    sqlite3_reset(mSet);
    if (rc != SQLITE_DONE) {
        ReportStep("write", rKey);
        return false;
    }
    return true;
}

bool PrefStore::SetInts(std::span<const std::pair<std::string_view, int32_t>> rValues) {
    if (rValues.empty()) return true;
    OneShot begin(mDb, "BEGIN IMMEDIATE");
    if (begin.Step() != SQLITE_DONE) {
        ReportStep("start writing", rValues.front().first);
        return false;
    }
    for (auto& [key, value] : rValues) {
        if (SetInt(key, value)) continue;
        OneShot rollback(mDb, "ROLLBACK");
        rollback.Step();
        return false;
    }
    OneShot commit(mDb, "COMMIT");
    if (commit.Step() != SQLITE_DONE) {
        ReportStep("commit", rValues.front().first);
        OneShot rollback(mDb, "ROLLBACK");
        rollback.Step();
        return false;
    }
    return true;
}

bool PrefStore::HasKey(std::string_view rKey) const {
    sqlite3_bind_text(mGet, 1, KeyText(rKey), int(rKey.size()), SQLITE_STATIC);
    int rc = sqlite3_step(mGet);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportStep("read", rKey);
    sqlite3_reset(mGet);
    return rc == SQLITE_ROW;
}

bool PrefStore::DeleteKey(std::string_view rKey) {
    sqlite3_bind_text(mDelete, 1, KeyText(rKey), int(rKey.size()), SQLITE_STATIC);
    int rc = sqlite3_step(mDelete);
    sqlite3_reset(mDelete);
    if (rc != SQLITE_DONE) {
        ReportStep("delete", rKey);
        return false;
    }
    return true;
}

bool PrefStore::DeleteAll() {
    OneShot q(mDb, "DELETE FROM prefs");
    if (q.Step() != SQLITE_DONE) {
        Log::ErrorFormat("prefs: cannot reset '{}': {}", mPath.string(), sqlite3_errmsg(mDb));
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, int32_t>> PrefStore::All() const {
    std::vector<std::pair<std::string, int32_t>> out;
    OneShot q(mDb, "SELECT key, value FROM prefs ORDER BY key");
    int rc;
    while ((rc = q.Step()) == SQLITE_ROW) out.emplace_back(q.Text(0), q.Int(1));
    if (rc != SQLITE_DONE) Log::ErrorFormat("prefs: cannot list '{}': {}", mPath.string(), sqlite3_errmsg(mDb));
    return out;
}

fs::path PrefStore::DefaultPath() {
    fs::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return base / "corneroffice" / "prefs.db";
}

}  // namespace Engine
