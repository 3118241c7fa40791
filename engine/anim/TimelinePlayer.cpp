/*
 * Plays a timeline's events and clips against the object it sits on. The asset field says what is
 * asked for and Sync takes it up as what plays, stopping the old timeline first. Advance then does
 * a frame in a fixed order: it collects the events that came due, stores the new time, poses the
 * clip targets and calls the events last. Handlers may therefore stop, restart or replace the
 * timeline, and mPlayCount tells the running batch that this happened.
 */
#include "engine/anim/TimelinePlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <cmath>

namespace Engine {

void TimelinePlayer::SetTimeline(std::shared_ptr<const TimelineAsset> rTimeline) {
    mTimelineAsset = AssetRef<TimelineAsset>({}, std::move(rTimeline));
    Sync();
}

void TimelinePlayer::SetTimeline(const AssetRef<TimelineAsset>& rTimeline) {
    mTimelineAsset = rTimeline;
    Sync();
}

void TimelinePlayer::Sync() {
    if (mTimelineAsset.Shared() == mTimeline) return;
    // Stop comes before the swap so that a batch still being called sees a new play count and
    // ends. The targets were looked up for the old timeline's curves and can't serve the new one.
    Stop();
    mTimeline = mTimelineAsset.Shared();
    mClipTargets.clear();
}

void TimelinePlayer::Play() {
    Sync();
    // Checked after Sync: a changed timeline has been stopped by then and so starts anew, while an
    // unchanged one plays on.
    if (mPlaying) return;
    if (!mTimeline) {
        Log::ErrorFormat("TimelinePlayer on '{}' has no timeline to play", GetObject()->GetName());
        return;
    }
    mPlaying = true;
    mTime = 0;
    ++mPlayCount;
    // Targets found for an earlier play of the same timeline are used again; Sync empties them
    // when the timeline changes.
    if (mClipTargets.size() != mTimeline->clips.size()) BindClips();
}

void TimelinePlayer::Stop() {
    if (!mPlaying) return;
    mPlaying = false;
    ++mPlayCount;
}

void TimelinePlayer::BindClips() {
    mClipTargets.clear();
    Transform* self = GetTransform();
    for (const auto& track : mTimeline->clips) {
        auto& targets = mClipTargets.emplace_back();
        for (const auto& curve : track.clip->curves) {
            Transform* t = curve.path.empty() ? self : self->Find(curve.path);
            if (!t)
                Log::ErrorFormat("Timeline '{}' on '{}' animates '{}', which is not under it; skipped", mTimeline->name,
                                 GetObject()->GetName(), curve.path);
            // A missing target is stored too, so that the index still matches the clip's curve;
            // PoseClips skips it.
            targets.emplace_back(t);
        }
    }
}

void TimelinePlayer::PoseClips(float rTime) {
    for (size_t i = 0; i < mTimeline->clips.size(); ++i) {
        const auto& track = mTimeline->clips[i];
        if (rTime < track.start) continue;
        const AnimationClip& clip = *track.clip;
        // Counted from the track's start: at 3 s, a track that starts at 1 s asks its clip for 2
        // s.
        const float t = clip.LocalTime(rTime - track.start);
        for (size_t c = 0; c < clip.curves.size(); ++c) {
            Transform* target = mClipTargets[i][c].Get();
            if (!target) continue;
            const AnimationCurve& curve = clip.curves[c];
            switch (curve.property) {
                case CurveProperty::Position:
                    target->SetLocalPosition(AnimationClip::SampleVec3(curve, t));
                    break;
                case CurveProperty::Rotation:
                    target->SetLocalRotation(AnimationClip::SampleQuat(curve, t));
                    break;
                case CurveProperty::Scale:
                    target->SetLocalScale(AnimationClip::SampleVec3(curve, t));
                    break;
            }
        }
    }
}

void TimelinePlayer::Advance(float rDeltaTime) {
    if (!mPlaying || !mTimeline) return;
    const TimelineAsset& tl = *mTimeline;
    // The collected events are pointers into this asset, so it has to outlive the calls below.
    const auto keepAlive = mTimeline;  // a handler may set another timeline
    const float from = mTime;
    float to = mTime + std::max(rDeltaTime, 0.f);
    mDue.clear();
    bool ends = false;
    // An event is due from the old time up to, but not including, the new one, so none fires in
    // two frames. With a duration of 2, going from 1.5 to 2.5 takes an event at 1.8 in the pass
    // from 0 and one at 0.3 in the pass from 2, as 2.3. An event at the duration counts as the
    // start of a pass. A loop of zero length is played once by the other branch.
    if (tl.loop && tl.duration > 0) {
        // Pass by pass, as clips do.
        float base = std::floor(from / tl.duration) * tl.duration;
        for (int guard = 0; base < to && guard < 1000; ++guard, base += tl.duration)
            for (const AnimationEvent& e : tl.events) {
                float t = base + (e.time >= tl.duration ? 0.f : e.time);
                if (t >= from && t < to) mDue.push_back(&e);
            }
    } else {
        // The last frame includes its upper end: with a duration of 6, a step from 5.9 to 6.1
        // still calls an event at 6, and the time stops at 6. Events beyond the duration are never
        // due.
        ends = to >= tl.duration;
        for (const AnimationEvent& e : tl.events)
            if (e.time >= from && (e.time < to || (ends && e.time <= tl.duration))) mDue.push_back(&e);
        if (ends) to = tl.duration;
    }
    // In a loop the time keeps growing and only the pose wraps: at 5 s a 2 s loop is posed at 1 s.
    mTime = to;
    if (mClipTargets.size() != tl.clips.size()) BindClips();
    PoseClips(tl.loop && tl.duration > 0 ? std::fmod(to, tl.duration) : to);
    // Cleared before the handlers run, so that one of them can call Play to start over. The play
    // count stays, so the last batch isn't cut short by the end itself.
    if (ends) mPlaying = false;

    const uint64_t play = mPlayCount;
    const Handle self = GetHandle();
    SceneObject* object = GetObject();
    std::vector<const AnimationEvent*> due;
    // Moved into a local list, since a handler may destroy this player and mDue with it.
    due.swap(mDue);
    // The handle is resolved first in each round, because the play count and the enabled state can
    // only be read while the player still exists.
    for (const AnimationEvent* e : due) {
        // Stopped (or restarted) by a handler: what is left of this batch belongs to the old play.
        if (!HandleTable::Resolve(self) || mPlayCount != play || !IsActiveAndEnabled()) break;
        InvokeAnimationEvent(*object, *e, "timeline", tl.name);
    }
}

void TimelinePlayer::OnStart() {
    Sync();
    if (playOnAwake && mTimeline) Play();
}

void TimelinePlayer::OnEnabled() {
    if (auto* a = GetWorld()->GetModule<AnimationSystem>())
        a->Add(this);
    else
        Log::ErrorFormat(
            "TimelinePlayer on '{}' does nothing: the world has no animation module (AnimationSystem::Install)",
            GetObject()->GetName());
}

// The time and the playing flag are left alone, so a timeline disabled halfway keeps its place.
void TimelinePlayer::OnDisabled() {
    if (auto* a = GetWorld()->GetModule<AnimationSystem>()) a->Remove(this);
}

}  // namespace Engine
