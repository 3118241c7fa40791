// Prefs: the process's one preference store, for game code that reads and writes saved values
// from anywhere (the game's saved state is static). Depends on: PrefStore.
//
// The program opens it once at start-up (Open, with the --prefs path or the default one); a read
// or write before that opens the default path. Tests open a file of their own and Close after.
#pragma once

#include "engine/prefs/PrefStore.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace Engine {

class Prefs {
public:
    // Opens the process's store at rPath, closing the one open before.
    static PrefStore& Open(const std::filesystem::path& rPath,
                           PrefStore::Access rAccess = PrefStore::Access::ReadWrite);
    // Closes the process's store; the next access opens PrefStore::DefaultPath() again.
    static void Close();
    // The open store, opened at the default path when none is. Transient: do not store.
    static PrefStore& Store();
    static bool IsOpen();
    // The store's file: the one open, else the one the next access would open.
    static std::filesystem::path Path();

    static int32_t GetInt(std::string_view rKey, int32_t rDefault) { return Store().GetInt(rKey, rDefault); }
    static bool SetInt(std::string_view rKey, int32_t rValue) { return Store().SetInt(rKey, rValue); }
    // Every pair in one transaction: all written or none (PrefStore::SetInts).
    static bool SetInts(std::initializer_list<std::pair<std::string_view, int32_t>> rValues) {
        return Store().SetInts({rValues.begin(), rValues.size()});
    }
    static bool HasKey(std::string_view rKey) { return Store().HasKey(rKey); }
    static bool DeleteKey(std::string_view rKey) { return Store().DeleteKey(rKey); }
    static bool DeleteAll() { return Store().DeleteAll(); }
};

}  // namespace Engine
