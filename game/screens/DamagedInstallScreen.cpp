/*
 * Builds an error screen out of plain objects and waits for the player to close it. Show creates a
 * camera and a canvas, puts this component on the canvas so that OnUpdate runs, and adds the text
 * lines through Label, which makes a Band for each. OnUpdate asks the world to quit on a press,
 * Escape or Return.
 */
#include "game/screens/DamagedInstallScreen.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI::Scripts {

namespace {

// A full-width band of the canvas, rHeight units tall, its centre rY units above the middle.
Engine::RectTransform* Band(Engine::World& rWorld, Engine::Transform* rParent, const char* rName, float rY,
                            float rHeight) {
    Engine::SceneObject* o = rWorld.CreateObject(rName, rParent);
    auto* r = o->AddComponent<Engine::RectTransform>();
    r->anchorMin = {0, 0.5f};
    r->anchorMax = {1, 0.5f};
    r->anchoredPosition = {0, rY};
    // The anchors span the parent's width, so this x is a difference: on a canvas 1080 wide the
    // band is 1000.
    r->sizeDelta = {-80, rHeight};
    return r;
}

void Label(Engine::World& rWorld, Engine::Transform* rParent, const char* rName, const std::string& rText, float rY,
           float rSize) {
    auto* text = Band(rWorld, rParent, rName, rY, rSize * 1.5f)->GetObject()->AddComponent<Engine::Text>();
    text->text = rText;
    text->fontSize = rSize;
    text->bold = true;
}

}  // namespace

// Show does not call this; its labels hold the same wording in pieces, so a change of text belongs
// in both places.
std::string DamagedInstallScreen::Message(const std::string& rFile) {
    return "The game's files are damaged: " + rFile + ". Please reinstall.";
}

void DamagedInstallScreen::Show(Engine::World& rWorld, const std::string& rFile) {
    Engine::SceneObject* cameraObject = rWorld.CreateObject("DamagedInstallCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->clearMode = Engine::CameraClear::SolidColor;
    camera->clearColor = Engine::Color::Hex("#1F2A44");

    Engine::SceneObject* canvas = rWorld.CreateObject("DamagedInstall");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<DamagedInstallScreen>();
    Engine::Transform* root = canvas->GetTransform();
    // No wrapping in a label: the message goes over three lines, the file name smaller.
    Label(rWorld, root, "Title", "The game's files are damaged:", 160, 54);
    // Bands are 1.5 times the font size high, so the title covers 119.5 to 200.5 and this one 7 to
    // 73; a much larger font needs new centres.
    Label(rWorld, root, "File", rFile, 40, 44);
    Label(rWorld, root, "Advice", "Please reinstall.", -80, 54);
    Label(rWorld, root, "Close", "Tap to close", -400, 36);
}

void DamagedInstallScreen::OnUpdate() {
    if (Engine::Input::GetPointerDown() || Engine::Input::GetKeyDown("escape") || Engine::Input::GetKeyDown("return"))
        GetWorld()->RequestQuit();
}

}  // namespace UI::Scripts
