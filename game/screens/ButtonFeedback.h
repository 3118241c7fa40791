// ButtonFeedback: the answer a press gets at once, before the widget does anything with it: the
// object's scale punches, the click sounds and a light vibration is asked for. A screen template
// puts it on every button's and switch's object; a press on a widget that is not interactable gets
// no answer, so a greyed-out button does not feel alive.
// The sound plays through the world's audio (so the master volume, which the sound setting sets,
// applies) as a voice of its own: a button that closes its screen at the click must not cut its
// own click short. The vibration goes through VibrationManager, which honours the vibration
// setting. Depends on: engine/audio, engine/tween, engine/ui (pointer handlers), game/fx.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

#include <memory>
#include <string>

namespace UI::Scripts {

class ButtonFeedback : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    float punch = 0.15f;     // how far the scale swings out, as a share of the scale at the press
    float duration = 0.2f;   // seconds of the punch
    std::string clip = "Click";  // a ClipLibrary name; empty: no sound
    float volume = 0.8f;     // 0..1, before the master volume

    void OnPointerDown(const Engine::PointerEventData& rData) override;
    void OnDisabled() override;
    // The whole answer, as a press gives it (interactable check included).
    void Answer();
    // The voice of the last click (0: none started), for a look at the audio backend.
    int LastVoice() const { return mVoice; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("punch", &ButtonFeedback::punch);
        v.Field("duration", &ButtonFeedback::duration);
        v.Field("clip", &ButtonFeedback::clip);
        v.Field("volume", &ButtonFeedback::volume);
    }

private:
    void Punch();
    void Click();
    // The punch's setter: it writes only while nobody else has set the scale since its last write.
    void WriteScale(Engine::Vec3 rScale);

    Engine::Tween mPunch;
    Engine::Vec3 mWritten{1.f};
    bool mYielded = false;
    std::shared_ptr<const Engine::AudioClip> mClip;
    std::string mClipName;  // the name mClip was looked up by, also when the look-up failed
    int mVoice = 0;
};

}  // namespace UI::Scripts
