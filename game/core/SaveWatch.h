// SaveWatch: keeps an eye on the preference store while the game runs. When the disk refuses the
// game's writes (it is full), the store keeps the values in memory; the watch then posts the
// notice that says so, asks the store to try again every frame (the store itself spaces the
// tries), and takes the notice back once everything is written. It sits on the object that
// survives scene loads. Depends on: engine/prefs, game/screens (NoticeBar).
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace GameCore::Manager {

class SaveWatch : public Engine::Behaviour {
public:
    // The notice's key on the NoticeBar, and its text for a refusal in SQLite's words.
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
