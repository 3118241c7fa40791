#include "game/screens/ButtonFeedback.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/fx/VibrationManager.h"

namespace UI::Scripts {

void ButtonFeedback::OnPointerDown(const Engine::PointerEventData&) {
    if (mGreyed) {
        if (IsActiveAndEnabled()) Deny();
        return;
    }
    Answer();
}

void ButtonFeedback::Answer() {
    if (!IsActiveAndEnabled()) return;
    if (auto* widget = GetObject()->GetComponent<Engine::Selectable>(); widget && !widget->IsInteractable()) return;
    Punch();
    Play(mClick, clip);
    if (auto* vibration = GameCore::Manager::VibrationManager::Instance())
        vibration->Vibrate(GameCore::Manager::EVibrationType::Light);
}

void ButtonFeedback::OnDisabled() {
    // A button hidden mid-punch or mid-shake comes back at its own size and place, not a swing's.
    mPunch.Kill(true);
    mShake.Kill(true);
}

void ButtonFeedback::Deny() {
    if (!IsActiveAndEnabled() || mShake.IsActive()) return;
    // The press's punch (when the press itself was answered) gives way to the shake.
    mPunch.Kill(true);
    Shake();
    Play(mDenied, deniedClip);
}

ButtonFeedback* ButtonFeedback::Of(const Engine::Ref<Engine::Button>& rButton) {
    Engine::Button* b = rButton.Get();
    return b ? b->GetObject()->GetComponent<ButtonFeedback>() : nullptr;
}

void ButtonFeedback::DenyOn(const Engine::Ref<Engine::Button>& rButton) {
    if (ButtonFeedback* f = Of(rButton)) f->Deny();
}

void ButtonFeedback::SetGreyed(bool rGreyed, std::string_view rReason) {
    auto* selectable = GetObject()->GetComponent<Engine::Selectable>();
    Engine::Graphic* graphic = selectable ? selectable->targetGraphic.Get() : nullptr;
    if (!graphic) graphic = GetObject()->GetComponent<Engine::Graphic>();
    if (rGreyed != mGreyed && graphic) {
        if (rGreyed) {
            mUngreyedColor = graphic->color;
            graphic->color = Engine::Color(greyColor.r, greyColor.g, greyColor.b, mUngreyedColor.a);
        } else {
            graphic->color = mUngreyedColor;
        }
    }
    mGreyed = rGreyed;
    if (Engine::Text* reason = reasonLabel.Get()) {
        reason->SetText(rGreyed ? std::string(rReason) : std::string());
        reason->GetObject()->SetActive(rGreyed && !rReason.empty());
    }
}

void ButtonFeedback::Punch() {
    // A second press mid-punch starts from the rest size, so quick presses never leave the
    // button bigger or smaller than it was.
    mPunch.Kill(true);
    Engine::Transform* t = GetTransform();
    const Engine::Vec3 rest = t->GetLocalScale();
    mWritten = rest;
    mYielded = false;
    // Tweens::PunchScale's shape, with a setter that gives the scale up to whoever else sets it
    // meanwhile: the gaming screen shrinks a buff button to nothing at the click, and a punch
    // that went on writing would bring the closed button back.
    Engine::TweenDef def;
    def.accessor = Engine::TweenAccessor::Make<Engine::Vec3>([t] { return t->GetLocalScale(); },
                                                             [this](Engine::Vec3 v) { WriteScale(v); });
    def.target = this;
    def.kind = Engine::TweenKind::Punch;
    def.components = 3;
    Engine::TweenValue<Engine::Vec3>::Write(rest * punch, def.end);
    def.duration = duration;
    def.ease = Engine::Ease::Linear;
    def.vibrato = 1;
    def.elasticity = 0.5f;
    mPunch = Engine::Tweens::Start(std::move(def));
}

void ButtonFeedback::WriteScale(Engine::Vec3 rScale) {
    Engine::Transform* t = GetTransform();
    if (mYielded || t->GetLocalScale() != mWritten) {
        mYielded = true;
        return;
    }
    t->SetLocalScale(rScale);
    mWritten = t->GetLocalScale();
}

void ButtonFeedback::Shake() {
    // The shake is an offset added to where the object stands (its anchored position on a canvas,
    // its local position elsewhere), swinging to both sides and dying out at exactly zero.
    // The rectangle is looked up once per shake, not at every step of it.
    auto* rect = GetObject()->GetComponent<Engine::RectTransform>();
    mShakeRect = rect;
    mShakeBase = rect ? rect->anchoredPosition.x : GetTransform()->GetLocalPosition().x;
    mShakeWritten = 0.f;
    Engine::TweenDef def;
    def.accessor = Engine::TweenAccessor::Make<float>([] { return 0.f; }, [this](float x) { WriteShake(x); });
    def.target = this;
    def.kind = Engine::TweenKind::Punch;
    def.components = 1;
    def.end[0] = shake;
    def.duration = shakeDuration;
    def.ease = Engine::Ease::Linear;
    def.vibrato = 4;
    def.elasticity = 1.f;
    mShake = Engine::Tweens::Start(std::move(def));
}

void ButtonFeedback::WriteShake(float rOffset) {
    Engine::RectTransform* rect = mShakeRect.Get();
    Engine::Vec3 local = GetTransform()->GetLocalPosition();
    float& x = rect ? rect->anchoredPosition.x : local.x;
    // Whatever else moved the button meanwhile keeps its move (the base follows it); untouched, the
    // shake ends exactly where it began.
    if (x != mShakeBase + mShakeWritten) mShakeBase = x - mShakeWritten;
    x = mShakeBase + rOffset;
    mShakeWritten = rOffset;
    if (!rect) GetTransform()->SetLocalPosition(local);
}

void ButtonFeedback::Play(CachedClip& rSlot, const std::string& rName) {
    if (rName.empty()) return;
    Engine::World* world = GetWorld();
    Engine::AudioModule* audio = world ? world->GetModule<Engine::AudioModule>() : nullptr;
    if (!audio) return;
    if (!rSlot.looked || rSlot.name != rName) {
        rSlot.name = rName;
        rSlot.looked = true;
        rSlot.clip = Engine::ClipLibrary::Find(rName);
    }
    // The library keeps its clips for the whole run, so the voice outlives this button safely.
    if (rSlot.clip) {
        mVoice = audio->Backend().Play(*rSlot.clip, volume, false);
        mLastPlayed = rName;
    }
}

}  // namespace UI::Scripts
