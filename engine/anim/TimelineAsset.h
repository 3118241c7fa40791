// TimelineAsset: a scripted sequence for a TimelinePlayer: tracks of events at given times
// (calls by method name on the player's object, like clip events) and, optionally, clips that
// animate children of the player's object from a start time. Shared, read-only. JSON:
//
//   {"name": "Promotion", "duration": 6.0, "loop": false,
//    "tracks": [
//      {"type": "events", "events": [{"time": 0.5, "method": "Dance"},
//                                    {"time": 2.0, "method": "MoveToTarget"}]},
//      {"type": "clip", "start": 0.0, "clip": {...clip...}}]}
//
// A clip track only poses; the events of a clip fire when an Animator plays it.
// "duration" defaults to the end of the last event or clip. A clip track's "clip" is inline or a
// resource path for the clip resolver given to FromJson.
// Depends on: engine/core, engine/anim clips, nlohmann::json.
#pragma once

#include "engine/anim/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TimelineAsset {
public:
    struct ClipTrack {
        std::shared_ptr<const AnimationClip> clip;
        float start = 0;  // seconds into the timeline
    };

    std::string name;
    float duration = 0;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // every event track's events, by time
    std::vector<ClipTrack> clips;

    // Building in code. Finish sorts the events and sets the duration when it was left 0.
    TimelineAsset& Event(float rTime, std::string rMethod);
    TimelineAsset& Clip(std::shared_ptr<const AnimationClip> rClip, float rStart);
    TimelineAsset& Finish();

    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(std::string_view rPath)>;
    // One error line naming rOrigin and the JSON location on bad input, and nullptr.
    static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& rJson, std::string_view rOrigin,
                                                   const ClipResolver& rResolveClip = {});
    // The same, throwing AnimJson::Error on bad input (for loaders with their own error line).
    static std::shared_ptr<TimelineAsset> Read(const nlohmann::json& rJson, std::string_view rName,
                                               const ClipResolver& rResolveClip);
};

}  // namespace Engine
