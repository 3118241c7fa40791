/*
 * Handle filters each SDL event, fills one InputEvent and pushes it, with positions turned into
 * game-area pixels by one of three converters. A touch takes its id at the press, keeps it in
 * mFingers through its moves and frees it at the lift. The mouse and the space bar have fixed ids
 * instead, and the input module is asked whether they are down. SetWindowPoints has to follow the
 * window's size for mouse positions to scale rightly; touches do not use it.
 */
#include "engine/platform/SdlInputSource.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cctype>

namespace Engine {

// At least 1 a side, since 0 stands for a size not yet given.
void SdlInputSource::SetWindowPoints(int rWidth, int rHeight) {
    mWindowW = std::max(1, rWidth);
    mWindowH = std::max(1, rHeight);
}

// With 540x960 points on a 1080x1920 framebuffer and gameX 100, the point (270, 240) scales by 2
// to (540, 480), then shifts and flips to (440, 1440).
Vec2 SdlInputSource::FromWindowPoint(int rX, int rY, const Display& rDisplay) const {
    const float pw = float(rDisplay.framebufferWidth), ph = float(rDisplay.framebufferHeight);
    const float sx = mWindowW > 0 ? pw / float(mWindowW) : 1.f, sy = mWindowH > 0 ? ph / float(mWindowH) : 1.f;
    return {float(rX) * sx - float(rDisplay.gameX), ph - float(rY) * sy};
}

Vec2 SdlInputSource::FromNormalized(float rX, float rY, const Display& rDisplay) {
    return {rX * float(rDisplay.framebufferWidth) - float(rDisplay.gameX),
            (1.f - rY) * float(rDisplay.framebufferHeight)};
}

Vec2 SdlInputSource::SpacePoint(const Display& rDisplay) {
    return {kSpaceX * float(rDisplay.width), kSpaceY * float(rDisplay.height)};
}

// With 0 and 1 held, lifting 0 and pressing again gives 0, while the other finger stays 1. A
// finger already in the table keeps its id and gets no second entry.
int SdlInputSource::FingerIdFor(SDL_FingerID rId, bool rCreate) {
    for (auto& f : mFingers)
        if (f.sdlId == rId) return f.id;
    if (!rCreate) return -1;
    // The smallest id not in use, so finger ids stay small and the first finger is 0, as on a phone.
    int id = 0;
    while (std::any_of(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    mFingers.push_back({rId, id});
    return id;
}

// Empty for a key SDL has no name for, which Handle then drops. The cast matters because tolower
// is undefined for negative chars, and names may hold UTF-8 bytes.
static std::string KeyName(SDL_Keycode rKey) {
    std::string name = SDL_GetKeyName(rKey);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool SdlInputSource::Handle(const SDL_Event& rEvent, InputModule& rInput, const Display& rDisplay) {
    InputEvent e;
    switch (rEvent.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (rEvent.button.which == SDL_TOUCH_MOUSEID) return false;  // a copy of a touch
            if (rEvent.button.button != SDL_BUTTON_LEFT) return false;
            bool down = rEvent.type == SDL_MOUSEBUTTONDOWN;
            // A release without a press (the focus came back mid-drag), or a press while held.
            if (down == rInput.IsDown(InputModule::kMouseFingerId)) return false;
            e.type = down ? InputEventType::PointerDown : InputEventType::PointerUp;
            e.fingerId = InputModule::kMouseFingerId;
            e.position = FromWindowPoint(rEvent.button.x, rEvent.button.y, rDisplay);
            break;
        }
        // Moves pass with no button held too, unlike presses and releases.
        case SDL_MOUSEMOTION: {
            if (rEvent.motion.which == SDL_TOUCH_MOUSEID) return false;
            e.type = InputEventType::PointerMove;
            e.fingerId = InputModule::kMouseFingerId;
            e.position = FromWindowPoint(rEvent.motion.x, rEvent.motion.y, rDisplay);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (rEvent.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // a copy of the mouse
            bool down = rEvent.type == SDL_FINGERDOWN;
            int id = FingerIdFor(rEvent.tfinger.fingerId, down);
            if (id < 0) return false;  // motion or lift of a finger we never saw go down
            e.fingerId = id;
            e.position = FromNormalized(rEvent.tfinger.x, rEvent.tfinger.y, rDisplay);
            if (rEvent.type == SDL_FINGERUP) {
                e.type = InputEventType::PointerUp;
                // The id is already copied into the event, so the next press may reuse it.
                std::erase_if(mFingers, [&](const Finger& f) { return f.id == id; });
            } else {
                e.type = down ? InputEventType::PointerDown : InputEventType::PointerMove;
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (rEvent.key.repeat) return false;  // a held key is pressed once
            e.type = InputEventType::Key;
            e.key = KeyName(rEvent.key.keysym.sym);
            if (e.key.empty()) return false;
            // The finger's press goes in ahead of the key event pushed at the end, so one key
            // press gives two events.
            if (rEvent.key.keysym.sym == SDLK_SPACE && rInput.SpaceFingerOn() && !rInput.IsDown(kSpaceFingerId))
                rInput.Push({InputEventType::PointerDown, kSpaceFingerId, SpacePoint(rDisplay), {}});
            break;
        }
        case SDL_TEXTINPUT:
            e.type = InputEventType::Text;
            e.key = rEvent.text.text;
            if (e.key.empty()) return false;
            break;
        case SDL_KEYUP: {
            // Asks whether the finger is down, not whether it is switched on, so one switched off
            // while held still lifts.
            if (rEvent.key.keysym.sym != SDLK_SPACE || !rInput.IsDown(kSpaceFingerId)) return false;
            e.type = InputEventType::PointerUp;
            e.fingerId = kSpaceFingerId;
            e.position = SpacePoint(rDisplay);
            break;
        }
        default:
            return false;
    }
    rInput.Push(std::move(e));
    return true;
}

void SdlInputSource::ReleaseAll(InputModule& rInput) {
    // The lifts SDL will send later belong to fingers we no longer know, and are dropped.
    mFingers.clear();
    rInput.ReleaseAll();
}

}  // namespace Engine
