// Animator: plays an AnimatorController on its object. Each frame (in the animation phase, after
// timed sequences) it takes the transitions whose conditions hold, advances every layer's state
// by the frame time times the state's speed, blends states across a transition's blend time and
// layers by their weights, writes the local position, rotation and scale of the animated
// children, and then calls the clip events that came due in that frame: each exactly once, in
// time order, also when a long frame jumps over several. Events belong to the state being
// played; the one blending out calls no more.
//
// Root motion: curves on the animated object itself ("" path) normally set its placement like any
// other; with applyRootMotion their change from frame to frame is added to where the object
// stands instead (base layer, current state), so an animated walk or dance carries it along.
// Depends on: engine/core, engine/anim clips and controllers; AnimationSystem drives it.
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Transform;

class Animator final : public Behaviour {
public:
    bool applyRootMotion = false;
    // When the animator stops running (disabled, object deactivated) it forgets its states,
    // parameters and layer weights, so that a pooled object shown again starts from the default
    // states; the pose stays where it was. Set this to keep them instead.
    bool keepStateOnDisable = false;

    // Swaps the controller (shared with other animators; may be null). Parameters and layer
    // weights start from the new controller's defaults and every layer from its default state;
    // what the old one animated goes back to the rest placement it had before any controller
    // of this animator moved it.
    void SetController(std::shared_ptr<const AnimatorController> rController);
    void SetController(const AssetRef<AnimatorController>& rController);
    const std::shared_ptr<const AnimatorController>& GetController() const { return mController; }

    // Parameters by name. An unknown name (or one of the other type) gets one error line per
    // animator and is ignored.
    void SetBool(std::string_view rName, bool rValue);
    bool GetBool(std::string_view rName) const;
    void SetTrigger(std::string_view rName);
    void ResetTrigger(std::string_view rName);
    bool IsTriggerSet(std::string_view rName) const;

    // Layer weights (layer 0 always counts fully). The value is kept as given; blending uses it
    // clamped to 0..1. Out-of-range indices are ignored (GetLayerWeight gives 0).
    void SetLayerWeight(int rLayer, float rWeight);
    float GetLayerWeight(int rLayer) const;
    int GetLayerCount() const { return int(mLayers.size()); }

    // What a layer plays: its current state ("" without a controller), whether it is still
    // blending in from the previous one, and the state's time in loops of its clip.
    std::string GetCurrentStateName(int rLayer) const;
    bool IsInTransition(int rLayer) const;
    float GetNormalizedTime(int rLayer) const;

    // One frame of rDeltaTime seconds. Called by the AnimationSystem; tests may call it directly.
    void Advance(float rDeltaTime);

    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("controller", &Animator::mControllerAsset);
        v.Field("applyRootMotion", &Animator::applyRootMotion);
        v.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    }

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        uint8_t mask = 0;  // 1 position, 2 rotation, 4 scale
    };
    struct Target {
        Ref<Transform> transform;
        Pose rest;
        bool isRoot = false;
    };
    struct LayerRun {
        int state = -1;
        float time = 0;  // running time of the state's clip, in clip seconds
        int previous = -1;
        float previousTime = 0;
        float blendElapsed = 0;
        float blendDuration = 0;
        float weight = 1;
    };
    struct DueEvent {
        std::shared_ptr<const AnimationClip> clip;
        size_t index;
    };

    // Takes up the controller field when it changed (templates and clones write it directly).
    void Sync();
    void Apply(std::shared_ptr<const AnimatorController> rController);
    // Parameters and layer weights from the controller's defaults, every layer before its default state.
    void ResetState();
    void Bind();
    int ParameterIndex(std::string_view rName, AnimatorController::ParamType rType) const;
    bool Holds(const AnimatorController::Transition& rTransition, const LayerRun& rRun,
               const AnimatorController::Layer& rLayer) const;
    void EvaluateState(size_t rLayer, int rState, float rTime, std::vector<Pose>& rOut) const;
    void ApplyRootMotion(const AnimationClip& rClip, size_t rLayer, int rState, float rFrom, float rTo);

    AssetRef<AnimatorController> mControllerAsset;          // what is asked for
    std::shared_ptr<const AnimatorController> mController;  // what is bound
    bool mBound = false;
    std::vector<Target> mTargets;
    std::vector<std::vector<std::vector<int>>> mCurveTargets;  // [layer][state][curve] -> target, -1 none
    std::vector<std::pair<Handle, Pose>> mRestPoses;           // kept across controller swaps
    std::vector<uint8_t> mParams;
    std::vector<LayerRun> mLayers;
    std::vector<Pose> mResult, mLayerPose, mFrom;
    std::vector<DueEvent> mDue;
    mutable std::vector<std::string> mWarned;
};

}  // namespace Engine
