#include "engine/sqlite/SqliteFile.h"

#include "engine/sqlite/Statement.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace Engine::SqliteFile {

using Sqlite::Statement;

namespace {

// "20261223T090106Z": sorts by time and holds no character a file name would trip over.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

Check Failed(sqlite3* rDb, int rCode, std::string rWhy = {}) {
    if (rWhy.empty()) rWhy = sqlite3_errmsg(rDb);
    return {IsDamage(rCode) ? Verdict::Foreign : Verdict::CannotUse, std::move(rWhy)};
}

}  // namespace

bool IsDamage(int rCode) {
    int primary = rCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

Check InspectHeader(const fs::path& rPath) {
    std::error_code ec;
    if (!fs::exists(rPath, ec) || fs::file_size(rPath, ec) == 0 || ec) return {Verdict::Empty, {}};
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char head[sizeof kMagic] = {};
    std::ifstream in(rPath, std::ios::binary);
    if (!in) return {Verdict::CannotUse, "it cannot be read"};
    in.read(head, sizeof head);
    if (in.gcount() != sizeof head || std::memcmp(head, kMagic, sizeof head) != 0)
        return {Verdict::Foreign, "file is not a database"};
    return {Verdict::Ours, {}};
}

std::string CreateTableSql(const Shape& rShape) {
    std::string sql = fmt::format("CREATE TABLE {}(", rShape.table);
    for (size_t i = 0; i < rShape.columns.size(); ++i) {
        const Column& c = rShape.columns[i];
        sql += fmt::format("{}{} {}{}{}", i ? ", " : "", c.name, c.type, c.primaryKey ? " PRIMARY KEY" : "",
                           c.notNull ? " NOT NULL" : "");
    }
    return sql + ")";
}

Check InspectSchema(sqlite3* rDb, const Shape& rShape) {
    // Reading the schema reads the file's header and first page: anything that is not an SQLite
    // database fails here with NOTADB or CORRUPT. Any other failure (no permission, a WAL file
    // that cannot be opened) says nothing about the file and must never get it moved aside.
    std::vector<std::pair<std::string, std::string>> objects;
    {
        Statement q(rDb, "SELECT type, name FROM sqlite_master");
        int rc;
        while ((rc = q.Step()) == SQLITE_ROW) objects.emplace_back(q.Text(0), q.Text(1));
        if (rc != SQLITE_DONE) return Failed(rDb, rc);
    }
    if (objects.empty()) return {Verdict::Empty, {}};

    const std::string ownIndex = fmt::format("sqlite_autoindex_{}_", rShape.table);
    std::string others;
    bool hasTable = false;
    for (auto& [type, name] : objects) {
        if (type == "table" && name == rShape.table)
            hasTable = true;
        else if (!(type == "index" && name.rfind(ownIndex, 0) == 0))
            others += (others.empty() ? "" : ", ") + type + " " + name;
    }
    if (!others.empty()) return {Verdict::Foreign, "it holds " + others};
    if (!hasTable) return {Verdict::Foreign, fmt::format("it has no {} table", rShape.table)};

    {
        std::string sql = fmt::format("PRAGMA table_info({})", rShape.table);
        Statement q(rDb, sql.c_str());
        size_t index = 0;
        bool shaped = true;
        int rc;
        while ((rc = q.Step()) == SQLITE_ROW) {
            if (index >= rShape.columns.size()) {
                shaped = false;
                continue;
            }
            const Column& want = rShape.columns[index++];
            shaped = shaped && q.Text(1) == want.name && EqualsNoCase(q.Text(2), want.type) &&
                     (q.Int(3) != 0) == want.notNull && (q.Int(5) != 0) == want.primaryKey;
        }
        if (rc != SQLITE_DONE) return Failed(rDb, rc);
        if (!shaped || index != rShape.columns.size())
            return {Verdict::Foreign, fmt::format("its {} table has other columns", rShape.table)};
    }
    {
        // A damaged page further in would otherwise only show when that row is read or written.
        Statement q(rDb, "PRAGMA quick_check");
        int rc = q.Step();
        if (rc != SQLITE_ROW) return Failed(rDb, rc);
        if (std::string report = q.Text(0); report != "ok") {
            // The report runs over lines ("*** in database main ***", "Page 2: ..."): keep one.
            std::string first;
            std::istringstream lines(report);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line.rfind("***", 0) != 0) {
                    first = line;
                    break;
                }
            return {Verdict::Foreign, "database disk image is malformed: " + first};
        }
    }
    return {Verdict::Ours, {}};
}

fs::path MoveAside(const fs::path& rPath, std::string& rError) {
    std::string base = rPath.string() + ".corrupt-" + UtcStamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    // The side files first: a stale -wal left beside the fresh file would be replayed into it.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path from = rPath.string() + side;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, target + side, ec);
        if (ec) {
            rError = ec.message();
            return {};
        }
    }
    fs::rename(rPath, target, ec);
    if (ec) {
        rError = ec.message();
        return {};
    }
    return target;
}

std::string ImmutableUri(const fs::path& rPath) {
    std::string out = "file:";
    for (unsigned char c : rPath.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f)
            out += fmt::format("%{:02X}", c);
        else
            out += char(c);
    }
    return out + "?immutable=1";
}

}  // namespace Engine::SqliteFile
