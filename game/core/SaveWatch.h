// SaveWatch: keeps an eye on the preference store while the game runs. When the disk refuses the
// game's writes (it is full), the store keeps the values in memory; the watch then posts the
// standing notice that says so (Engine::Notices, shown on the begin and gaming screens), asks the
// store to try again every frame (the store itself spaces the tries), and withdraws the notice
// once everything is written. It sits on the object that survives scene loads.
// Depends on: engine/prefs, engine/core (Notices).
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace GameCore::Manager {

class SaveWatch : public Engine::Behaviour {
public:
    // The notice's key, and its text for a refusal in SQLite's words.
    static constexpr const char* kNoticeKey = "save";
    static std::string NoticeText(const std::string& rReason);

    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    bool mPosted = false;
};

}  // namespace GameCore::Manager
