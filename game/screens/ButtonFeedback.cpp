#include "game/screens/ButtonFeedback.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "game/fx/VibrationManager.h"

namespace UI::Scripts {

void ButtonFeedback::OnPointerDown(const Engine::PointerEventData&) { Answer(); }

void ButtonFeedback::Answer() {
    if (!IsActiveAndEnabled()) return;
    if (auto* widget = GetObject()->GetComponent<Engine::Selectable>(); widget && !widget->IsInteractable()) return;
    Punch();
    Click();
    if (auto* vibration = GameCore::Manager::VibrationManager::Instance())
        vibration->Vibrate(GameCore::Manager::EVibrationType::Light);
}

void ButtonFeedback::OnDisabled() {
    // A button hidden mid-punch comes back at its own size, not at a swing's.
    mPunch.Kill(true);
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

void ButtonFeedback::Click() {
    if (clip.empty()) return;
    Engine::World* world = GetWorld();
    Engine::AudioModule* audio = world ? world->GetModule<Engine::AudioModule>() : nullptr;
    if (!audio) return;
    // Looked up once per name: an unknown name is one error line, not one per press.
    if (mClipName != clip) {
        mClipName = clip;
        mClip = Engine::ClipLibrary::Find(clip);
    }
    // The library keeps its clips for the whole run, so the voice outlives this button safely.
    if (mClip) mVoice = audio->Backend().Play(*mClip, volume, false);
}

}  // namespace UI::Scripts
