// ButtonFeedback: the answer a press gets at once, before the widget does anything with it: the
// object's scale punches, the click sounds and a light vibration is asked for. A screen template
// puts it on every button's and switch's object; a press on a widget that is not interactable gets
// no answer, so a switched-off button does not feel alive.
// A button that cannot act answers "denied" instead: a short horizontal shake and a low knock (the
// "Denied" clip). A module calls Deny() when a press lands on a button whose action it refuses; a
// button shown greyed (SetGreyed: the #9AA3AF look and a reason line) stays pressable and denies
// every press by itself, so the player learns why nothing happens. Its click still reaches the
// module, which refuses it again; that second Deny() of the same press is a no-op.
// The sound plays through the world's audio (so the master volume, which the sound setting sets,
// applies) as a voice of its own: a button that closes its screen at the click must not cut its
// own click short. The vibration goes through VibrationManager, which honours the vibration
// setting. Depends on: engine/audio, engine/tween, engine/ui (pointer handlers), game/fx.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace UI::Scripts {

class ButtonFeedback : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    float punch = 0.15f;                // how far the scale swings out, as a share of the scale at the press
    float duration = 0.2f;              // seconds of the punch
    std::string clip = "Click";         // a ClipLibrary name; empty: no sound
    float volume = 0.8f;                // 0..1, before the master volume
    float shake = 16.f;                 // canvas units (world units off the UI) the denied shake swings
    float shakeDuration = 0.3f;         // seconds of the denied shake
    std::string deniedClip = "Denied";  // a ClipLibrary name; empty: no sound
    Engine::Color greyColor = Engine::Color::Hex("#9AA3AF");  // the greyed look's colour
    Engine::Ref<Engine::Text> reasonLabel;  // shows the reason while greyed, hidden otherwise; optional

    void OnPointerDown(const Engine::PointerEventData& rData) override;
    void OnDisabled() override;
    // The whole answer, as a press gives it (interactable check included).
    void Answer();
    // The "cannot act" answer: the object shakes sideways and comes back to where it stood, the
    // denied clip sounds. Ignored while the last denial still shakes (one answer per press).
    void Deny();
    bool IsDenying() const { return mShake.IsActive(); }
    // Greys the button (its graphic takes greyColor; the colour it had comes back when ungreyed)
    // and shows rReason on reasonLabel; every press then answers with Deny(). The widget stays
    // interactable, so its click still reaches the module.
    void SetGreyed(bool rGreyed, std::string_view rReason = {});
    bool IsGreyed() const { return mGreyed; }
    // The ButtonFeedback on a bound button's object, or nullptr (no button, or none on it).
    static ButtonFeedback* Of(const Engine::Ref<Engine::Button>& rButton);
    // Deny() on a bound button's feedback, if it has one: a press a module refuses is never silent.
    static void DenyOn(const Engine::Ref<Engine::Button>& rButton);
    // The voice of the last click or denial (0: none started), for a look at the audio backend.
    int LastVoice() const { return mVoice; }
    const std::string& LastClipName() const { return mLastPlayed; }

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("punch", &ButtonFeedback::punch);
        v.Field("duration", &ButtonFeedback::duration);
        v.Field("clip", &ButtonFeedback::clip);
        v.Field("volume", &ButtonFeedback::volume);
        v.Field("shake", &ButtonFeedback::shake);
        v.Field("shakeDuration", &ButtonFeedback::shakeDuration);
        v.Field("deniedClip", &ButtonFeedback::deniedClip);
        v.Field("greyColor", &ButtonFeedback::greyColor);
        v.Field("reasonLabel", &ButtonFeedback::reasonLabel);
    }

private:
    void Punch();
    void Shake();
    // A clip looked up once per name: an unknown name is one error line, not one per press.
    struct CachedClip {
        std::string name;
        bool looked = false;
        std::shared_ptr<const Engine::AudioClip> clip;
    };
    void Play(CachedClip& rSlot, const std::string& rName);
    void WriteShake(float rOffset);
    // The punch's setter: it writes only while nobody else has set the scale since its last write.
    void WriteScale(Engine::Vec3 rScale);

    Engine::Tween mPunch;
    Engine::Vec3 mWritten{1.f};
    bool mYielded = false;
    Engine::Tween mShake;
    Engine::Ref<Engine::RectTransform> mShakeRect;  // the object's rectangle, if it has one
    float mShakeBase = 0.f;                         // where the object stands without the shake (x)
    float mShakeWritten = 0.f;                      // the offset last written
    bool mGreyed = false;
    Engine::Color mUngreyedColor{1, 1, 1, 1};
    CachedClip mClick, mDenied;
    int mVoice = 0;
    std::string mLastPlayed;
};

}  // namespace UI::Scripts
