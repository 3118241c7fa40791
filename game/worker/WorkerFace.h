// WorkerFace: the worker's eyes and mouth, which show how the worker is doing: fresh (open eyes,
// a smile), strained (the eyes narrow as fatigue rises, the mouth goes flat), tired (slits and a
// drooping mouth), asleep (closed eyes), dead (crosses) and happy at the promotion (smiling eyes
// and a smile). It reads its worker's state and fatigue after every frame step, so whatever moves
// them (work, rest, coffee, a buff, the promotion, death) shows at once, and touches the face's
// objects only when the look changes. Without a worker (the home's figure) the face stays fresh.
// The face is part of the body, not of a skin, so every skin wears it and the tired tint is left
// to the torso. Depends on: engine/core, Character.
#pragma once

#include "engine/core/Engine.h"
#include "game/worker/ECharacterState.h"

namespace GameCore::Game {

class Character;

ENGINE_ENUM(EFaceMood, int32_t, Fresh, Strained, Tired, Asleep, Dead, Happy)

class WorkerFace : public Engine::Behaviour {
public:
    // Fatigue where the eyes start to narrow, and their height (1 is wide open) at the tired
    // threshold and beyond.
    static constexpr float kStrainFatigue = 20.f;
    static constexpr float kTiredSquint = 0.35f;

    // Whose face it is; none shows a fresh face.
    Engine::Ref<Character> character;
    // The open eyes (both under one object, narrowed by its height scale) and the other looks,
    // each an object that is shown only for its moods.
    Engine::Ref<Engine::Transform> openEyes;
    Engine::Ref<Engine::SceneObject> closedEyes;
    Engine::Ref<Engine::SceneObject> crossEyes;
    Engine::Ref<Engine::SceneObject> happyEyes;
    Engine::Ref<Engine::SceneObject> smile;
    Engine::Ref<Engine::SceneObject> flatMouth;
    Engine::Ref<Engine::SceneObject> frown;

    // The mood of a worker in rState at rFatigue.
    static EFaceMood MoodOf(ECharacterState rState, float rFatigue);
    // The open eyes' height at rFatigue: 1 up to kStrainFatigue, kTiredSquint from the tired
    // threshold on, in a straight line between.
    static float SquintOf(float rFatigue);

    // The mood shown now.
    EFaceMood Mood() const { return mMood; }

    void OnStart() override;
    void OnLateUpdate() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("character", &WorkerFace::character);
        v.Field("openEyes", &WorkerFace::openEyes);
        v.Field("closedEyes", &WorkerFace::closedEyes);
        v.Field("crossEyes", &WorkerFace::crossEyes);
        v.Field("happyEyes", &WorkerFace::happyEyes);
        v.Field("smile", &WorkerFace::smile);
        v.Field("flatMouth", &WorkerFace::flatMouth);
        v.Field("frown", &WorkerFace::frown);
    }

private:
    void Show(EFaceMood rMood, float rSquint);

    EFaceMood mMood = EFaceMood::Fresh;
    float mSquint = -1.f;  // none shown yet
};

}  // namespace GameCore::Game
