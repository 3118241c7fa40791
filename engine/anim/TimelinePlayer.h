// TimelinePlayer: plays a TimelineAsset on its object. Play starts from the beginning; every frame
// (animation phase) the time advances by the frame time, the events that came due are called in
// time order, each once, and clip tracks pose the object's children. Stop ends it at once: events
// still to come never happen, also the rest of a frame's batch when a handler calls Stop.
// At the end a timeline stops by itself (events at the very end still come), or loops.
// Depends on: engine/core, engine/anim; AnimationSystem drives it.
#pragma once

#include "engine/anim/TimelineAsset.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Transform;

class TimelinePlayer final : public Behaviour {
public:
    // Plays the timeline when the behaviour first runs.
    bool playOnAwake = false;

    void SetTimeline(std::shared_ptr<const TimelineAsset> rTimeline);
    void SetTimeline(const AssetRef<TimelineAsset>& rTimeline);
    const std::shared_ptr<const TimelineAsset>& GetTimeline() const { return mTimeline; }
    // From the start. While it already plays, nothing happens. No timeline: one error line.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    // Seconds since Play.
    float GetTime() const { return mTime; }

    // One frame of rDeltaTime seconds. Called by the AnimationSystem; tests may call it directly.
    void Advance(float rDeltaTime);

    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("timeline", &TimelinePlayer::mTimelineAsset);
        v.Field("playOnAwake", &TimelinePlayer::playOnAwake);
        v.Method("Play", &TimelinePlayer::Play);
        v.Method("Stop", &TimelinePlayer::Stop);
    }

private:
    // Takes up the timeline field when it changed (templates and clones write it directly).
    void Sync();
    void BindClips();
    void PoseClips(float rTime);

    AssetRef<TimelineAsset> mTimelineAsset;          // what is asked for
    std::shared_ptr<const TimelineAsset> mTimeline;  // what plays
    bool mPlaying = false;
    float mTime = 0;
    uint64_t mPlayCount = 0;                                // tells a batch of events that Stop/Play came in between
    std::vector<std::vector<Ref<Transform>>> mClipTargets;  // [track][curve]
    std::vector<const AnimationEvent*> mDue;
};

}  // namespace Engine
