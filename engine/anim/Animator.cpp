/*
 * Plays an AnimatorController on the transforms under its object. Sync applies a changed
 * controller, Bind turns curve paths into indices into mTargets, and Advance then does the work of
 * a frame. For each layer it picks a transition, moves time on, collects due events, samples a
 * pose and blends it over the layers before. The finished pose goes to the transforms, and only
 * then are the events sent. A pose marks in its mask the channels it animates, so transforms keep
 * whatever no curve touches.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Bits of a pose's mask, one per channel. A clear bit means that the pose has no value for that
// channel.
constexpr uint8_t kPos = 1, kRot = 2, kScale = 4;
using Controller = AnimatorController;
}  // namespace

// ---- controller and binding ------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> rController) {
    mControllerAsset = AssetRef<AnimatorController>({}, std::move(rController));
    Sync();
}

void Animator::SetController(const AssetRef<AnimatorController>& rController) {
    mControllerAsset = rController;
    Sync();
}

void Animator::Sync() {
    // Compares pointers, so setting the controller that already runs keeps its states and
    // parameters.
    if (mControllerAsset.Shared() != mController) Apply(mControllerAsset.Shared());
}

void Animator::Apply(std::shared_ptr<const AnimatorController> rController) {
    // What the old controller moved goes back to rest, so the new one starts from a known pose.
    for (const Target& t : mTargets)
        if (Transform* tr = t.transform.Get()) {
            tr->SetLocalPosition(t.rest.position);
            tr->SetLocalRotation(t.rest.rotation);
            tr->SetLocalScale(t.rest.scale);
        }
    mController = std::move(rController);
    // The next Advance binds again. mCurveTargets holds indices into mTargets, so both are emptied
    // together. mRestPoses is kept on purpose: Bind takes the original placements from it.
    mBound = false;
    mTargets.clear();
    mCurveTargets.clear();
    mWarned.clear();
    ResetState();
}

// Returns parameters and layer weights to the controller's values and drops the running states.
// The binding stays, since it depends only on the controller and the hierarchy.
void Animator::ResetState() {
    mParams.clear();
    mLayers.clear();
    mDue.clear();
    if (!mController) return;
    for (auto& p : mController->parameters) mParams.push_back(p.defaultValue ? 1 : 0);
    for (auto& l : mController->layers) {
        LayerRun run;
        run.weight = l.weight;
        mLayers.push_back(run);
    }
}

// Builds mCurveTargets[layer][state][curve], an index into mTargets or -1, so that the frame needs
// no path lookups. Transforms are looked up once here; a child added later under a missing path is
// not picked up until a controller is applied anew.
void Animator::Bind() {
    mBound = true;
    Transform* self = GetTransform();
    auto targetFor = [&](const std::string& rPath) -> int {
        Transform* t = rPath.empty() ? self : self->Find(rPath);
        if (!t) {
            // The prefix keeps paths apart from the parameter names that share mWarned.
            std::string key = "path:" + rPath;
            if (std::find(mWarned.begin(), mWarned.end(), key) == mWarned.end()) {
                mWarned.push_back(key);
                Log::ErrorFormat("Animator on '{}': controller '{}' animates '{}', which is not under it; skipped",
                                 GetObject()->GetName(), mController->name, rPath);
            }
            return -1;
        }
        // One target per transform, so a position curve and a rotation curve on the same path fill
        // the same pose.
        for (size_t i = 0; i < mTargets.size(); ++i)
            if (mTargets[i].transform.Get() == t) return int(i);
        Target target;
        target.transform = t;
        target.isRoot = t == self;
        // The rest placement is the one from before any controller of this animator moved it.
        auto known =
            std::find_if(mRestPoses.begin(), mRestPoses.end(), [&](auto& e) { return e.first == t->GetHandle(); });
        // By now the transform may stand where an earlier controller left it, so a remembered rest
        // placement wins over the present one.
        if (known != mRestPoses.end()) {
            target.rest = known->second;
        } else {
            target.rest.position = t->GetLocalPosition();
            target.rest.rotation = t->GetLocalRotation();
            target.rest.scale = t->GetLocalScale();
            mRestPoses.emplace_back(t->GetHandle(), target.rest);
        }
        mTargets.push_back(target);
        return int(mTargets.size()) - 1;
    };
    mCurveTargets.resize(mController->layers.size());
    for (size_t l = 0; l < mController->layers.size(); ++l) {
        const auto& layer = mController->layers[l];
        mCurveTargets[l].resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s) {
            const auto& clip = layer.states[s].clip;
            if (!clip) continue;
            // A missing path still pushes its -1. The list must stay parallel to clip->curves,
            // because EvaluateState and ApplyRootMotion index both with the same number.
            for (const auto& curve : clip->curves) mCurveTargets[l][s].push_back(targetFor(curve.path));
        }
    }
    // The pose buffers match mTargets in size and are reused each frame.
    mResult.assign(mTargets.size(), Pose{});
    mLayerPose.assign(mTargets.size(), Pose{});
    mFrom.assign(mTargets.size(), Pose{});
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::ParameterIndex(std::string_view rName, AnimatorController::ParamType rType) const {
    // A parameter of the right name but the wrong type counts as missing, so asking for a trigger
    // through SetBool changes nothing.
    int i = mController ? mController->FindParameter(rName) : -1;
    if (i >= 0 && mController->parameters[size_t(i)].type == rType) return i;
    // Warned once per name; the check builds no string, since a caller may ask every frame.
    constexpr std::string_view kPrefix = "param:";
    auto sameKey = [&](const std::string& w) {
        return w.size() == kPrefix.size() + rName.size() && std::string_view(w).substr(0, kPrefix.size()) == kPrefix &&
               std::string_view(w).substr(kPrefix.size()) == rName;
    };
    if (std::find_if(mWarned.begin(), mWarned.end(), sameKey) == mWarned.end()) {
        mWarned.push_back(std::string(kPrefix) + std::string(rName));
        const char* kind = rType == AnimatorController::ParamType::Bool ? "bool" : "trigger";
        if (!mController)
            Log::ErrorFormat("Animator on '{}' has no controller; {} parameter '{}' ignored", GetObject()->GetName(),
                             kind, rName);
        else
            Log::ErrorFormat("Animator on '{}': controller '{}' has no {} parameter '{}'; ignored",
                             GetObject()->GetName(), mController->name, kind, rName);
    }
    return -1;
}

void Animator::SetBool(std::string_view rName, bool rValue) {
    // Synced first, because applying a new controller later would reset the value just set.
    Sync();
    int i = ParameterIndex(rName, Controller::ParamType::Bool);
    if (i >= 0) mParams[size_t(i)] = rValue ? 1 : 0;
}

bool Animator::GetBool(std::string_view rName) const {
    // Being const, this does not sync; it reads the controller that was applied last.
    int i = ParameterIndex(rName, Controller::ParamType::Bool);
    return i >= 0 && mParams[size_t(i)];
}

void Animator::SetTrigger(std::string_view rName) {
    Sync();
    int i = ParameterIndex(rName, Controller::ParamType::Trigger);
    // Stays set across frames until a transition that uses it is taken, ResetTrigger is called or
    // the state is reset.
    if (i >= 0) mParams[size_t(i)] = 1;
}

void Animator::ResetTrigger(std::string_view rName) {
    Sync();
    int i = ParameterIndex(rName, Controller::ParamType::Trigger);
    if (i >= 0) mParams[size_t(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view rName) const {
    int i = ParameterIndex(rName, Controller::ParamType::Trigger);
    return i >= 0 && mParams[size_t(i)];
}

void Animator::SetLayerWeight(int rLayer, float rWeight) {
    Sync();
    // Stored as given. Advance limits it to 0..1 and ignores it for layer 0, which runs at full
    // weight.
    if (rLayer >= 0 && size_t(rLayer) < mLayers.size()) mLayers[size_t(rLayer)].weight = rWeight;
}

float Animator::GetLayerWeight(int rLayer) const {
    return rLayer >= 0 && size_t(rLayer) < mLayers.size() ? mLayers[size_t(rLayer)].weight : 0.f;
}

std::string Animator::GetCurrentStateName(int rLayer) const {
    if (!mController || rLayer < 0 || size_t(rLayer) >= mLayers.size()) return {};
    const auto& run = mLayers[size_t(rLayer)];
    const auto& layer = mController->layers[size_t(rLayer)];
    // Before the first Advance no state has been entered, so this names the default state, which
    // is the one that will start.
    int s = run.state >= 0 ? run.state : layer.defaultState;
    return layer.states[size_t(s)].name;
}

bool Animator::IsInTransition(int rLayer) const {
    return rLayer >= 0 && size_t(rLayer) < mLayers.size() && mLayers[size_t(rLayer)].previous >= 0;
}

float Animator::GetNormalizedTime(int rLayer) const {
    if (!mController || rLayer < 0 || size_t(rLayer) >= mLayers.size()) return 0;
    const auto& run = mLayers[size_t(rLayer)];
    if (run.state < 0) return 0;
    const auto& clip = mController->layers[size_t(rLayer)].states[size_t(run.state)].clip;
    // Not wrapped for loops: a 2 s clip that has run for 5 s gives 2.5.
    return clip && clip->length > 0 ? run.time / clip->length : 0.f;
}

// ---- the frame -------------------------------------------------------------------------------

bool Animator::Holds(const AnimatorController::Transition& rTransition, const LayerRun& rRun,
                     const AnimatorController::Layer& rLayer) const {
    // exitTime is measured in clip lengths and a negative one means no limit. With 0.9 and a 2 s
    // clip the transition waits until 1.8 s. A state without a clip, or with one of zero length,
    // does not wait.
    if (rTransition.exitTime >= 0) {
        const auto& clip = rLayer.states[size_t(rRun.state)].clip;
        if (clip && clip->length > 0 && rRun.time / clip->length < rTransition.exitTime) return false;
    }
    // The conditions must hold together; with none, the exit time alone decides.
    for (const auto& c : rTransition.conditions)
        if ((mParams[size_t(c.parameter)] != 0) != c.value) return false;
    return true;
}

void Animator::EvaluateState(size_t rLayer, int rState, float rTime, std::vector<Pose>& rOut) const {
    // The buffer still holds an earlier pose. Clearing the masks is enough, since values without
    // their bit are not read. A state without a clip therefore leaves an empty pose.
    for (auto& p : rOut) p.mask = 0;
    const auto& state = mController->layers[rLayer].states[size_t(rState)];
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    const float t = clip.LocalTime(rTime);
    const auto& targets = mCurveTargets[rLayer][size_t(rState)];
    for (size_t c = 0; c < clip.curves.size(); ++c) {
        int ti = targets[c];
        if (ti < 0) continue;
        const AnimationCurve& curve = clip.curves[c];
        Pose& p = rOut[size_t(ti)];
        switch (curve.property) {
            case CurveProperty::Position:
                p.position = AnimationClip::SampleVec3(curve, t);
                p.mask |= kPos;
                break;
            case CurveProperty::Rotation:
                p.rotation = AnimationClip::SampleQuat(curve, t);
                p.mask |= kRot;
                break;
            case CurveProperty::Scale:
                p.scale = AnimationClip::SampleVec3(curve, t);
                p.mask |= kScale;
                break;
        }
    }
}

namespace {

// Blends rOver into rBase by rWeight for what rOver animates; what rBase lacks starts from rest.
void BlendInto(auto& rBase, const auto& rOver, const auto& rRest, float rWeight) {
    // Channels are blended one by one. With rest x = 0, an over value of 10 and weight 0.25, an
    // empty base becomes 2.5, while a base already at 4 becomes 5.5.
    for (uint8_t bit : {kPos, kRot, kScale}) {
        if (!(rOver.mask & bit)) continue;
        bool has = rBase.mask & bit;
        if (bit == kPos) rBase.position = glm::mix(has ? rBase.position : rRest.position, rOver.position, rWeight);
        if (bit == kScale) rBase.scale = glm::mix(has ? rBase.scale : rRest.scale, rOver.scale, rWeight);
        if (bit == kRot)
            rBase.rotation = AnimationClip::Blend(has ? rBase.rotation : rRest.rotation, rOver.rotation, rWeight);
        // Marks the channel as present, so the next blend starts from this result and not from
        // rest.
        rBase.mask |= bit;
    }
}

// The change of a curve from running time rFrom to rTo, across loop wraps.
Vec3 PositionDelta(const AnimationClip& rClip, const AnimationCurve& rCurve, float rFrom, float rTo) {
    const float len = rClip.length;
    // LocalTime holds a clip that plays once at its end, so from there on the change is zero.
    if (!rClip.loop || len <= 0)
        return AnimationClip::SampleVec3(rCurve, rClip.LocalTime(rTo)) -
               AnimationClip::SampleVec3(rCurve, rClip.LocalTime(rFrom));
    // The number of loop ends passed during the step.
    const float loops = std::floor(rTo / len) - std::floor(rFrom / len);
    const Vec3 start = AnimationClip::SampleVec3(rCurve, 0), end = AnimationClip::SampleVec3(rCurve, len);
    const Vec3 a = AnimationClip::SampleVec3(rCurve, rClip.LocalTime(rFrom));
    const Vec3 b = AnimationClip::SampleVec3(rCurve, rClip.LocalTime(rTo));
    if (loops <= 0) return b - a;
    // The rest of the first pass, the whole passes between, then the start of the last. For x
    // going from 0 to 4 in a 1 s loop, a step from 0.75 to 2.25 has loops = 2, a = 3 and b = 1,
    // which gives 1 + 4 + 1 = 6.
    return (end - a) + (loops - 1) * (end - start) + (b - start);
}

Quat RotationDelta(const AnimationClip& rClip, const AnimationCurve& rCurve, float rFrom, float rTo) {
    const Quat a = AnimationClip::SampleQuat(rCurve, rClip.LocalTime(rFrom));
    const Quat b = AnimationClip::SampleQuat(rCurve, rClip.LocalTime(rTo));
    const float len = rClip.length;
    // Within one pass the change is the rotation that leads from a to b, expressed in a's own
    // frame. That is why ApplyRootMotion multiplies it on the right.
    if (!rClip.loop || len <= 0 || std::floor(rTo / len) == std::floor(rFrom / len)) return glm::inverse(a) * b;
    const Quat start = AnimationClip::SampleQuat(rCurve, 0), end = AnimationClip::SampleQuat(rCurve, len);
    // Across the wrap: first from a to the clip's end, then from its start to b. Quaternion
    // products do not commute, so the order matters.
    return glm::inverse(a) * end * glm::inverse(start) * b;
}

}  // namespace

void Animator::ApplyRootMotion(const AnimationClip& rClip, size_t rLayer, int rState, float rFrom, float rTo) {
    const auto& targets = mCurveTargets[rLayer][size_t(rState)];
    Transform* self = GetTransform();
    for (size_t c = 0; c < rClip.curves.size(); ++c) {
        int ti = targets[c];
        // Only curves bound to the animator's own transform move the object; the others go through
        // the pose.
        if (ti < 0 || !mTargets[size_t(ti)].isRoot) continue;
        const AnimationCurve& curve = rClip.curves[c];
        // Adds the change rather than setting the sampled value, so movement from elsewhere is
        // kept. The step is turned by the present local rotation, so the object moves the way it
        // faces. Curves apply in clip order: a rotation curve listed earlier already turns this
        // step.
        if (curve.property == CurveProperty::Position)
            self->SetLocalPosition(self->GetLocalPosition() +
                                   self->GetLocalRotation() * PositionDelta(rClip, curve, rFrom, rTo));
        else if (curve.property == CurveProperty::Rotation)
            self->SetLocalRotation(self->GetLocalRotation() * RotationDelta(rClip, curve, rFrom, rTo));
    }
}

// Runs one frame. The layers go in order, because each is blended over the result so far and a
// trigger used by one is gone for the next.
void Animator::Advance(float rDeltaTime) {
    Sync();
    if (!mController) return;
    if (!mBound) Bind();
    const Controller& ctl = *mController;
    const auto keepAlive = mController;  // an event below may swap the controller
    mDue.clear();
    // Clears last frame's channels, so a target that is no longer animated is not written again.
    for (auto& p : mResult) p.mask = 0;

    for (size_t li = 0; li < ctl.layers.size(); ++li) {
        const Controller::Layer& layer = ctl.layers[li];
        LayerRun& run = mLayers[li];
        // The first frame after a reset enters the default state at time 0.
        if (run.state < 0) {
            run.state = layer.defaultState;
            run.time = 0;
        }
        // Transitions: one per frame at most, none while a blend is still running.
        if (run.previous < 0) {
            // Tried in the controller's order; the first that holds is taken, so earlier entries
            // have priority.
            for (const auto& tr : layer.transitions) {
                // A negative from means the transition may start in whichever state runs. It does
                // not restart its own target state unless toSelf is set; otherwise a bool that
                // stays true would restart the state again and again.
                if (tr.from >= 0 && tr.from != run.state) continue;
                if (tr.from < 0 && tr.to == run.state && !tr.toSelf) continue;
                if (!Holds(tr, run, layer)) continue;
                // Only the transition that is taken uses up its triggers; those of rejected ones
                // stay set.
                for (const auto& c : tr.conditions)
                    if (ctl.parameters[size_t(c.parameter)].type == Controller::ParamType::Trigger)
                        mParams[size_t(c.parameter)] = 0;
                // With a duration of 0 the state changes at once and no blend begins. Otherwise
                // the old state is kept as previous, with its own running time.
                if (tr.duration > 0) {
                    run.previous = run.state;
                    run.previousTime = run.time;
                    run.blendElapsed = 0;
                    run.blendDuration = tr.duration;
                }
                run.state = tr.to;
                run.time = 0;
                break;
            }
        }
        // Time.
        const auto& state = layer.states[size_t(run.state)];
        // The step runs from this time up to, but not including, the new one. With frames ending
        // at 0.48, 0.50 and 0.52, an event at 0.50 is found only in the last, and an event at 0
        // fires in the state's first step.
        const float from = run.time;
        run.time += rDeltaTime * state.speed;
        if (state.clip) {
            const AnimationClip& clip = *state.clip;
            clip.ForEventsIn(from, run.time, [&](const AnimationEvent& e) {
                // Only collected here; calling the method now would run game code in the middle of
                // the layer loop. The event is kept as its clip and its position in that clip's
                // list.
                mDue.push_back({state.clip, size_t(&e - clip.events.data())});
            });
            // Root motion comes from the first layer's current state alone; a state that is fading
            // out adds none.
            if (li == 0 && applyRootMotion) ApplyRootMotion(clip, li, run.state, from, run.time);
        }
        if (run.previous >= 0) {
            // The old state keeps moving while it fades, but its events are not collected.
            run.previousTime += rDeltaTime * layer.states[size_t(run.previous)].speed;
            run.blendElapsed += rDeltaTime;
        }
        // Pose of the layer, blended across the transition.
        EvaluateState(li, run.state, run.time, mLayerPose);
        if (run.previous >= 0) {
            // The duration is above 0 here, since previous is set only for such transitions. At
            // 0.05 s of a 0.2 s blend, f is 0.25.
            float f = std::clamp(run.blendElapsed / run.blendDuration, 0.f, 1.f);
            EvaluateState(li, run.previous, run.previousTime, mFrom);
            for (size_t t = 0; t < mTargets.size(); ++t) {
                // Starts from the old pose and lays the new one over it. A channel that only the
                // new state animates comes in from rest.
                Pose blended = mFrom[t];
                BlendInto(blended, mLayerPose[t], mTargets[t].rest, f);
                // What only the old state animated fades back to rest.
                Pose rest = mTargets[t].rest;
                // Keeps the bits that only the old state has. If it animates position and rotation
                // (3) and the new one position (1), 3 & ~1 = 2 and only rotation fades to rest.
                rest.mask = uint8_t(mFrom[t].mask & ~mLayerPose[t].mask);
                BlendInto(blended, rest, mTargets[t].rest, f);
                mLayerPose[t] = blended;
            }
            // Cleared after the pose is made, so the final blend frame uses f = 1 and the next
            // frame may take a transition.
            if (run.blendElapsed >= run.blendDuration) run.previous = -1;
        }
        const float w = li == 0 ? 1.f : std::clamp(run.weight, 0.f, 1.f);
        // A layer without weight adds no pose, but its time, transitions and events have already
        // run above.
        if (w <= 0) continue;
        for (size_t t = 0; t < mTargets.size(); ++t) BlendInto(mResult[t], mLayerPose[t], mTargets[t].rest, w);
    }

    for (size_t t = 0; t < mTargets.size(); ++t) {
        const Pose& p = mResult[t];
        // Nothing animated this target in this frame, so its transform keeps its present
        // placement.
        if (!p.mask) continue;
        Transform* tr = mTargets[t].transform.Get();
        // The transform may have been destroyed since Bind.
        if (!tr) continue;
        if (mTargets[t].isRoot && applyRootMotion) continue;  // moved by ApplyRootMotion instead
        if (p.mask & kPos) tr->SetLocalPosition(p.position);
        if (p.mask & kRot) tr->SetLocalRotation(p.rotation);
        if (p.mask & kScale) tr->SetLocalScale(p.scale);
    }

    if (mDue.empty()) return;
    // Events last, when this frame's pose is in place. A handler may disable or destroy this
    // animator or swap its controller: the rest of the list still goes out unless it stopped running.
    std::vector<DueEvent> due;
    // Moved into a local list, because a handler that sets another controller reaches ResetState,
    // which clears mDue during the loop.
    due.swap(mDue);
    const Handle self = GetHandle();
    SceneObject* object = GetObject();
    for (const DueEvent& d : due) {
        // Checked before each event, since the handler before it may have ended this animator. The
        // handle comes first, so that a destroyed animator is not asked for its state.
        if (!HandleTable::Resolve(self) || !IsActiveAndEnabled()) break;
        InvokeAnimationEvent(*object, d.clip->events[d.index], "clip", d.clip->name);
    }
    if (mDue.empty()) mDue.swap(due);  // keep the buffer
}

// ---- lifecycle -------------------------------------------------------------------------------

void Animator::OnEnabled() {
    // Applies the controller before the system's first step, so its parameters exist as soon as
    // the animator is enabled.
    Sync();
    if (auto* a = GetWorld()->GetModule<AnimationSystem>())
        a->Add(this);
    else
        Log::ErrorFormat("Animator on '{}' does nothing: the world has no animation module (AnimationSystem::Install)",
                         GetObject()->GetName());
}

void Animator::OnDisabled() {
    if (auto* a = GetWorld()->GetModule<AnimationSystem>()) a->Remove(this);
    // With keepStateOnDisable, states, times and parameters go on from where they stopped. Either
    // way the transforms stay in their last pose; only Apply puts them back to rest.
    if (!keepStateOnDisable) ResetState();
}

}  // namespace Engine
