// AnimationClip: keyframes of the local position, rotation and scale of named objects under the
// animated one (by path, "Body/ArmL"; "" is the animated object itself), played once or looped,
// with events at given times. Made in code or read from JSON:
//
//   {"name": "Wave", "length": 1.0, "loop": true,
//    "curves": [{"path": "Body/ArmL", "property": "rotation",
//                "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 60]}]}],
//    "events": [{"time": 0.5, "method": "HappyEmoji"}]}
//
// "property" is "position", "rotation" (Euler degrees) or "scale"; values between keys are
// interpolated linearly (rotations spherically). "length" defaults to the last key or event.
// The clip is shared, read-only data: many animators play one clip.
// Depends on: engine/core, nlohmann::json.
#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class CurveProperty { Position, Rotation, Scale };

struct AnimationCurve {
    std::string path;
    CurveProperty property = CurveProperty::Position;
    struct Key {
        float time;
        Vec4 value;  // position and scale in xyz; a rotation as quaternion x, y, z, w
    };
    std::vector<Key> keys;  // by time
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Building in code; keys of a curve must come in time order. Each returns *this.
    AnimationClip& PositionKey(std::string_view rPath, float rTime, Vec3 rValue);
    AnimationClip& RotationKey(std::string_view rPath, float rTime, Quat rValue);
    AnimationClip& ScaleKey(std::string_view rPath, float rTime, Vec3 rValue);
    AnimationClip& Event(float rTime, std::string rMethod);
    // Sorts events, sets the length when it was left 0. Call after building in code.
    AnimationClip& Finish();

    // The value of rCurve at rTime (clamped to the keys).
    static Vec4 Sample(const AnimationCurve& rCurve, float rTime);
    static Vec3 SampleVec3(const AnimationCurve& rCurve, float rTime) { return Vec3(Sample(rCurve, rTime)); }
    static Quat SampleQuat(const AnimationCurve& rCurve, float rTime);
    // Blend of two rotations along the shorter way: normalised linear interpolation, which for
    // the small steps between keys and blend poses looks the same as a slerp at a fraction of its
    // cost (a frame of 20 figures spent most of its time in acos and sin).
    static Quat Blend(const Quat& rA, const Quat& rB, float rT) {
        Quat b = glm::dot(rA, rB) < 0 ? -rB : rB;
        Quat q = rA * (1.f - rT) + b * rT;
        float len = glm::length(q);
        return len > 1e-8f ? q / len : rA;
    }
    // The clip's own time for a running time that keeps growing (loops wrap, once-clips hold).
    float LocalTime(float rRunningTime) const;

    // Calls rOnEvent for every event whose time lies in [rFrom, rTo) of running time (loops repeat).
    template <class F>
    void ForEventsIn(float rFrom, float rTo, F&& rOnEvent) const;

    // One error line naming rOrigin and the JSON location on bad input, and nullptr.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& rJson, std::string_view rOrigin);
    // The same, throwing AnimJson::Error on bad input (for loaders with their own error line).
    static std::shared_ptr<AnimationClip> Read(const nlohmann::json& rJson, std::string_view rName);

private:
    AnimationCurve& CurveFor(std::string_view rPath, CurveProperty rProperty);
};

// Reads a clip from an already located JSON value (used by controllers and timelines that hold
// clips inline). Throws AnimJson::Error.
std::shared_ptr<AnimationClip> ReadClip(const AnimJson::Node& rNode, std::string_view rDefaultName);

template <class F>
void AnimationClip::ForEventsIn(float rFrom, float rTo, F&& rOnEvent) const {
    if (events.empty() || !(rTo > rFrom)) return;
    if (!loop || length <= 0) {
        for (const AnimationEvent& e : events)
            if (e.time >= rFrom && e.time < rTo) rOnEvent(e);
        return;
    }
    // Each pass of the loop in turn; an event at the very end counts as the start of the next pass.
    int first = int(std::floor(rFrom / length));
    int last = int(std::floor(rTo / length));
    for (int k = first; k <= last && k - first < 1000; ++k) {
        float base = float(k) * length;
        float a = std::max(rFrom, base) - base;
        float b = std::min(rTo, base + length) - base;
        for (const AnimationEvent& e : events) {
            float t = e.time >= length ? 0.f : e.time;
            if (t >= a && t < b) rOnEvent(e);
        }
    }
}

}  // namespace Engine
