// The analytics progression table of a run, as tests read it back: (status, name) pairs in the
// order they were written. Empty when the file cannot be opened.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

inline std::vector<std::pair<std::string, std::string>> ProgressionEvents(const std::filesystem::path& rFile) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(rFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT status, name FROM progression ORDER BY rowid", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

}  // namespace TestSupport
