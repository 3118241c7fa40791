// DebugOnly: marks an object that only development runs show (the gaming screen's shortcuts to the
// result screens). The program turns the debug mode on with --debug; otherwise the object
// deactivates itself when it first comes to life, so a player never sees it. Depends on: engine/core.
#pragma once

#include "engine/core/Engine.h"

namespace UI::Scripts {

class DebugOnly : public Engine::Behaviour {
public:
    // Process-wide; set once by main() before the first scene.
    static void SetDebugMode(bool rOn) { sDebugMode = rOn; }
    static bool IsDebugMode() { return sDebugMode; }

    void OnCreate() override {
        if (!sDebugMode) GetObject()->SetActive(false);
    }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    static inline bool sDebugMode = false;
};

}  // namespace UI::Scripts
