/*
 * Builds timelines either by chained calls in code or from JSON. Events from all event tracks land
 * in one flat list, while each clip track stays an entry of its own. Finish puts the events in
 * time order and fills in a missing duration; Read calls it last, and code that chains Event and
 * Clip has to call it itself. Read throws at the first input it rejects, and FromJson turns that
 * into a log line.
 */
#include "engine/anim/TimelineAsset.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

TimelineAsset& TimelineAsset::Event(float rTime, std::string rMethod) {
    AnimationEvent e;
    e.time = rTime;
    e.method = std::move(rMethod);
    events.push_back(std::move(e));
    return *this;
}

TimelineAsset& TimelineAsset::Clip(std::shared_ptr<const AnimationClip> rClip, float rStart) {
    // A null clip is dropped, because Finish and TimelinePlayer dereference the clip of each track
    // without a check.
    if (rClip) clips.push_back({std::move(rClip), rStart});
    return *this;
}

TimelineAsset& TimelineAsset::Finish() {
    // Stable, so events with equal times keep the order they were added or written in, which is
    // also the order the player calls them in.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // A duration above 0 is kept, even when events lie beyond it. Otherwise the latest end wins:
    // with an event at 2 s and a 3 s clip starting at 1 s, the duration becomes 4.
    if (duration <= 0) {
        for (auto& e : events) duration = std::max(duration, e.time);
        for (auto& c : clips) duration = std::max(duration, c.start + c.clip->length);
    }
    return *this;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Read(const nlohmann::json& rJson, std::string_view rName,
                                                   const ClipResolver& rResolveClip) {
    using AnimJson::Node;
    Node root(rJson, "");
    root.Keys({"name", "duration", "loop", "tracks"});
    auto t = std::make_shared<TimelineAsset>();
    t->name = root.String("name", std::string(rName));
    t->duration = root.Number("duration", 0.f);
    if (t->duration < 0) root.At("duration").Fail("a timeline cannot be shorter than 0 s");
    t->loop = root.Bool("loop", false);
    Node tracks = root.At("tracks");
    for (size_t i = 0, n = tracks.ArraySize(); i < n; ++i) {
        Node track = tracks.At(i).Object();
        std::string type = track.At("type").String();
        if (type == "events") {
            track.Keys({"type", "events"});
            Node list = track.At("events");
            for (size_t e = 0, ne = list.ArraySize(); e < ne; ++e)
                t->events.push_back(AnimationEvent::FromJson(list.At(e)));
        } else if (type == "clip") {
            track.Keys({"type", "start", "clip"});
            ClipTrack ct;
            ct.start = track.Number("start", 0.f);
            if (ct.start < 0) track.At("start").Fail("a clip cannot start before the timeline");
            Node c = track.At("clip");
            if (c.Value().is_string()) {
                std::string path = c.String();
                if (rResolveClip) ct.clip = rResolveClip(path);
                // Also reached when no resolver was given: a path then fails just like one the
                // resolver doesn't know.
                if (!ct.clip) c.Fail("no clip at \"" + path + "\"");
            } else {
                ct.clip = ReadClip(c, "track " + std::to_string(i));
            }
            t->clips.push_back(std::move(ct));
        } else {
            track.At("type").Fail("expected \"events\" or \"clip\", not \"" + type + "\"");
        }
    }
    t->Finish();
    return t;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& rJson, std::string_view rOrigin,
                                                       const ClipResolver& rResolveClip) {
    return AnimJson::Guard(
        [&] { return Read(rJson, rOrigin, rResolveClip); },
        [&](const AnimJson::Error& e) { Log::ErrorFormat("Timeline '{}' not loaded: {}", rOrigin, e.what()); });
}

}  // namespace Engine
