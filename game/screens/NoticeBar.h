// NoticeBar: a lasting notice across the top of the screen, over every other screen, for what the
// player must know while it lasts ("Not saving: the disk is full ..."). Anything may post one
// under a key of its own and take it back; the bar shows the latest one still posted and hides
// when none is. Built in code (no template: it must not depend on the files it may warn about)
// under the object that survives scene loads. Depends on: engine/ui (Canvas, Image, Text).
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Engine {
class Transform;
class Text;
}  // namespace Engine

namespace UI::Scripts {

class NoticeBar : public Engine::Behaviour {
public:
    // Posts rText under rKey (replacing what that key posted) as the notice to show.
    static void Post(std::string_view rKey, std::string rText);
    // Takes back what rKey posted; nothing when it posted nothing.
    static void Withdraw(std::string_view rKey);
    // The notice on show: the latest one posted and not withdrawn; empty when none is.
    static std::string Current();
    // Forgets every notice (tests, a fresh game).
    static void Reset();

    // Builds the bar's own canvas under rParent (or as a root), drawn above every screen.
    static NoticeBar* Create(Engine::World& rWorld, Engine::Transform* rParent);

    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }

private:
    void Show();

    Engine::Text* mText = nullptr;
    Engine::SceneObject* mBand = nullptr;
    uint64_t mShownVersion = ~uint64_t(0);
};

}  // namespace UI::Scripts
