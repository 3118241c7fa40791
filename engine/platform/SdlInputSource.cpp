#include "engine/platform/SdlInputSource.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cctype>

namespace Engine {

void SdlInputSource::SetSizes(int rWindowW, int rWindowH, int rPixelW, int rPixelH) {
    mWindowW = std::max(1, rWindowW);
    mWindowH = std::max(1, rWindowH);
    mPixelW = std::max(1, rPixelW);
    mPixelH = std::max(1, rPixelH);
}

void SdlInputSource::SetGameArea(int rX, int rWidth) {
    mAreaX = std::max(0, rX);
    mAreaW = std::max(0, rWidth);
}

Vec2 SdlInputSource::FromWindowPoint(int rX, int rY) const {
    float sx = float(mPixelW) / float(mWindowW), sy = float(mPixelH) / float(mWindowH);
    return {float(rX) * sx - float(mAreaX), float(mPixelH) - float(rY) * sy};
}

Vec2 SdlInputSource::FromNormalized(float rX, float rY) const {
    return {rX * float(mPixelW) - float(mAreaX), (1.f - rY) * float(mPixelH)};
}

Vec2 SdlInputSource::SpacePoint() const {
    const int w = mAreaW > 0 ? mAreaW : mPixelW;
    return {kSpaceX * float(w), kSpaceY * float(mPixelH)};
}

int SdlInputSource::FingerIdFor(SDL_FingerID rId, bool rCreate) {
    for (auto& f : mFingers)
        if (f.sdlId == rId) return f.id;
    if (!rCreate) return -1;
    // The smallest id not in use, so finger ids stay small and the first finger is 0, as on a phone.
    int id = 0;
    while (std::any_of(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    mFingers.push_back({rId, id, {0, 0}});
    return id;
}

static std::string KeyName(SDL_Keycode rKey) {
    std::string name = SDL_GetKeyName(rKey);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool SdlInputSource::Handle(const SDL_Event& rEvent, InputModule& rInput) {
    InputEvent e;
    switch (rEvent.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (rEvent.button.which == SDL_TOUCH_MOUSEID) return false;  // a copy of a touch
            if (rEvent.button.button != SDL_BUTTON_LEFT) return false;
            bool down = rEvent.type == SDL_MOUSEBUTTONDOWN;
            if (down == mMouseHeld) return false;  // a release without a press (focus came back mid-drag)
            mMouseHeld = down;
            e.type = down ? InputEventType::PointerDown : InputEventType::PointerUp;
            e.fingerId = InputModule::kMouseFingerId;
            e.position = mMouseLast = FromWindowPoint(rEvent.button.x, rEvent.button.y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (rEvent.motion.which == SDL_TOUCH_MOUSEID) return false;
            e.type = InputEventType::PointerMove;
            e.fingerId = InputModule::kMouseFingerId;
            e.position = mMouseLast = FromWindowPoint(rEvent.motion.x, rEvent.motion.y);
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
            e.position = FromNormalized(rEvent.tfinger.x, rEvent.tfinger.y);
            if (rEvent.type == SDL_FINGERUP) {
                e.type = InputEventType::PointerUp;
                std::erase_if(mFingers, [&](const Finger& f) { return f.id == id; });
            } else {
                e.type = down ? InputEventType::PointerDown : InputEventType::PointerMove;
                for (auto& f : mFingers)
                    if (f.id == id) f.last = e.position;
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (rEvent.key.repeat) return false;  // a held key is pressed once
            e.type = InputEventType::Key;
            e.key = KeyName(rEvent.key.keysym.sym);
            if (e.key.empty()) return false;
            if (rEvent.key.keysym.sym == SDLK_SPACE && !mSpaceHeld) {
                mSpaceHeld = true;
                rInput.Push({InputEventType::PointerDown, kSpaceFingerId, SpacePoint(), {}});
            }
            break;
        }
        case SDL_KEYUP: {
            if (rEvent.key.keysym.sym != SDLK_SPACE || !mSpaceHeld) return false;
            mSpaceHeld = false;
            e.type = InputEventType::PointerUp;
            e.fingerId = kSpaceFingerId;
            e.position = SpacePoint();
            break;
        }
        default:
            return false;
    }
    rInput.Push(std::move(e));
    return true;
}

void SdlInputSource::ReleaseAll(InputModule& rInput) {
    for (auto& f : mFingers) {
        InputEvent e;
        e.type = InputEventType::PointerUp;
        e.fingerId = f.id;
        e.position = f.last;
        rInput.Push(e);
    }
    mFingers.clear();
    if (mSpaceHeld) {
        rInput.Push({InputEventType::PointerUp, kSpaceFingerId, SpacePoint(), {}});
        mSpaceHeld = false;
    }
    if (mMouseHeld) {
        InputEvent e;
        e.type = InputEventType::PointerUp;
        e.fingerId = InputModule::kMouseFingerId;
        e.position = mMouseLast;
        rInput.Push(e);
        mMouseHeld = false;
    }
}

}  // namespace Engine
