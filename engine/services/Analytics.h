// Analytics: our local analytics service. Every progression event (a status and a name, such as
// start Floor001) is appended to the table progression(at TEXT, status TEXT, name TEXT) of an
// SQLite file, analytics.db beside the preference store. `corneroffice analytics` reads it back
// as a funnel. Depends on: engine/core (log), engine/sqlite.
//
// The file gets the preference store's care (engine/sqlite SqliteFile): it is checked on open, and
// one that is damaged, truncated or another program's is moved aside with one line (never written
// to or altered) and a fresh one is made; a lock held for a moment is waited for (up to a second).
// Reports never wait for or check an answer: a failure is one error line and the game runs on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ProgressionStatus { Start, Fail, Complete };

// "start", "fail" or "complete": the status as stored.
const char* ProgressionStatusName(ProgressionStatus rStatus);

class Analytics {
public:
    Analytics() = delete;

    // Opens (creating) the events file at rFile. Calling it again with the same file does nothing.
    // False, with an error line, when the file cannot serve; events are then dropped.
    static bool Initialize(const std::filesystem::path& rFile);
    static bool IsInitialized();
    // Closes the file; events are dropped until the next Initialize.
    static void Shutdown();
    // For a run that must not touch the profile's files (a second game on it): closes the file,
    // and until Enable every Initialize does nothing and every event is dropped without a line.
    static void Disable();
    static void Enable();
    // Appends one event stamped with the current UTC time (ISO-8601, milliseconds).
    static void AddProgressionEvent(ProgressionStatus rStatus, std::string_view rName);

    // analytics.db in the folder of the preference store rPrefsFile.
    static std::filesystem::path FileBeside(const std::filesystem::path& rPrefsFile);

    struct FunnelRow {
        std::string name;
        int starts = 0;
        int fails = 0;
        int completions = 0;
    };
    // Events counted per progression name, shorter names first, then in text order (so Floor013
    // comes before Floor100, and Floor100 before Floor1000). False, with rError set, when the file
    // is missing or cannot be read; it is opened read-only and never created.
    static bool ReadFunnel(const std::filesystem::path& rFile, std::vector<FunnelRow>& rOut, std::string& rError);
};

}  // namespace Engine
