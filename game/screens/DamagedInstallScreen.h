// DamagedInstallScreen: the plain error screen of a damaged install, built in code with no
// template (the templates may be what is damaged): "The game's files are damaged: <file>. Please
// reinstall." on a dark background. A tap, a key or closing the window ends the run.
// Depends on: engine/render (Camera), engine/ui (Canvas, Text, Image), engine/input.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Engine {
class World;
}

namespace UI::Scripts {

class DamagedInstallScreen : public Engine::Behaviour {
public:
    // Builds the screen (camera, canvas, labels) in rWorld, naming rFile.
    static void Show(Engine::World& rWorld, const std::string& rFile);
    // The message, as shown and logged.
    static std::string Message(const std::string& rFile);

    void OnUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }
};

}  // namespace UI::Scripts
