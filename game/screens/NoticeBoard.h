// NoticeBoard: the standing notices of the run (Engine::Notices: "this game is not saving", ...) on
// a screen: `box` is shown while there is any, `text` holds them one under the other, each broken
// at spaces into lines of at most `lineLength` characters so a long one stays big enough to read.
// It reads the notices' version every frame and their texts only when it moves. Depends on:
// engine/core (Notices), engine/ui.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/UI.h"

#include <cstdint>
#include <string>

namespace UI::Scripts {

class NoticeBoard : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> box;  // hidden in the template
    Engine::Ref<Engine::Text> text;
    int lineLength = 34;

    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    // rText broken at spaces into lines of at most rLineLength characters (a longer word keeps
    // a line of its own).
    static std::string Wrap(const std::string& rText, int rLineLength);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("box", &NoticeBoard::box);
        v.Field("text", &NoticeBoard::text);
        v.Field("lineLength", &NoticeBoard::lineLength);
    }

private:
    void Refresh();

    uint64_t mShown = ~uint64_t(0);
};

}  // namespace UI::Scripts
