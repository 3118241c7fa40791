/*
 * Builds keyframe clips, from code or from JSON, and samples them. ReadClip checks the document
 * and then goes through the same PositionKey, RotationKey and ScaleKey calls that code uses, so
 * both ways store keys alike. Finish must come last, because it puts the events in order and works
 * out a missing length. After that a player maps its running time through LocalTime and passes the
 * result to Sample.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimJson.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Finds the curve for this path and property or appends an empty one. The reference points into
// the curves vector, so it holds only until the next curve is added.
AnimationCurve& AnimationClip::CurveFor(std::string_view rPath, CurveProperty rProperty) {
    for (auto& c : curves)
        if (c.path == rPath && c.property == rProperty) return c;
    curves.push_back({std::string(rPath), rProperty, {}});
    return curves.back();
}

AnimationClip& AnimationClip::PositionKey(std::string_view rPath, float rTime, Vec3 rValue) {
    CurveFor(rPath, CurveProperty::Position).keys.push_back({rTime, Vec4(rValue, 0)});
    return *this;
}

AnimationClip& AnimationClip::RotationKey(std::string_view rPath, float rTime, Quat rValue) {
    // Normalised here because Sample returns the first and last key values untouched. Stored as x,
    // y, z, w, while the Quat constructor takes w first; ToQuat undoes the swap.
    Quat q = glm::normalize(rValue);
    CurveFor(rPath, CurveProperty::Rotation).keys.push_back({rTime, Vec4(q.x, q.y, q.z, q.w)});
    return *this;
}

AnimationClip& AnimationClip::ScaleKey(std::string_view rPath, float rTime, Vec3 rValue) {
    CurveFor(rPath, CurveProperty::Scale).keys.push_back({rTime, Vec4(rValue, 0)});
    return *this;
}

AnimationClip& AnimationClip::Event(float rTime, std::string rMethod) {
    AnimationEvent e;
    e.time = rTime;
    e.method = std::move(rMethod);
    events.push_back(std::move(e));
    return *this;
}

AnimationClip& AnimationClip::Finish() {
    // Stable, so events with equal times keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // A length above 0 is kept even when keys lie beyond it. Otherwise the latest key or event
    // decides: a last key at 0.8 and an event at 1.2 give 1.2.
    if (length <= 0) {
        for (auto& c : curves)
            if (!c.keys.empty()) length = std::max(length, c.keys.back().time);
        for (auto& e : events) length = std::max(length, e.time);
    }
    return *this;
}

namespace {
Quat ToQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }
}  // namespace

Vec4 AnimationClip::Sample(const AnimationCurve& rCurve, float rTime) {
    const auto& k = rCurve.keys;
    if (k.empty()) return Vec4(0);
    if (rTime <= k.front().time) return k.front().value;
    if (rTime >= k.back().time) return k.back().value;
    // The two early returns leave rTime strictly between the first and last key, so the search
    // finds a later key that also has one before it. With keys x = 0 at 0.5 s and x = 10 at 1.5 s,
    // time 0.75 gives f = 0.25 and x = 2.5.
    auto it = std::upper_bound(k.begin(), k.end(), rTime,
                               [](float t, const AnimationCurve::Key& key) { return t < key.time; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    float span = b.time - a.time;
    float f = span > 0 ? (rTime - a.time) / span : 1.f;
    if (rCurve.property == CurveProperty::Rotation) {
        Quat q = Blend(ToQuat(a.value), ToQuat(b.value), f);
        return Vec4(q.x, q.y, q.z, q.w);
    }
    return a.value + (b.value - a.value) * f;
}

Quat AnimationClip::SampleQuat(const AnimationCurve& rCurve, float rTime) { return ToQuat(Sample(rCurve, rTime)); }

float AnimationClip::LocalTime(float rRunningTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(rRunningTime, 0.f, length);
    // fmod keeps the sign of its input. For a length of 2, a running time of 5 gives 1, and -0.5
    // gives -0.5, which is lifted to 1.5.
    float t = std::fmod(rRunningTime, length);
    return t < 0 ? t + length : t;
}

std::shared_ptr<AnimationClip> ReadClip(const AnimJson::Node& rNode, std::string_view rDefaultName) {
    rNode.Keys({"name", "loop", "length", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = rNode.String("name", std::string(rDefaultName));
    clip->loop = rNode.Bool("loop", false);
    clip->length = rNode.Number("length", 0.f);
    if (clip->length < 0) rNode.At("length").Fail("a clip cannot be shorter than 0 s");
    if (rNode.Has("curves")) {
        AnimJson::Node curves = rNode.At("curves");
        for (size_t i = 0, n = curves.ArraySize(); i < n; ++i) {
            AnimJson::Node c = curves.At(i);
            c.Keys({"path", "property", "keys"});
            std::string path = c.String("path", "");
            std::string property = c.At("property").String();
            CurveProperty prop;
            if (property == "position")
                prop = CurveProperty::Position;
            else if (property == "rotation")
                prop = CurveProperty::Rotation;
            else if (property == "scale")
                prop = CurveProperty::Scale;
            else
                c.At("property").Fail("expected \"position\", \"rotation\" or \"scale\", not \"" + property + "\"");
            AnimJson::Node keys = c.At("keys");
            size_t nk = keys.ArraySize();
            if (nk == 0) keys.Fail("a curve needs at least one key");
            // Below the lowest legal time, so a first key at 0 passes the rising check.
            float last = -1;
            for (size_t k = 0; k < nk; ++k) {
                AnimJson::Node key = keys.At(k);
                key.Keys({"time", "value"});
                float t = key.At("time").Number();
                if (t < 0 || t <= last) key.At("time").Fail("key times must be 0 or more and rise from key to key");
                last = t;
                Vec3 v = key.At("value").Vector3();
                if (prop == CurveProperty::Position)
                    clip->PositionKey(path, t, v);
                else if (prop == CurveProperty::Rotation)
                    clip->RotationKey(path, t, Math::Euler(v));
                else
                    clip->ScaleKey(path, t, v);
            }
        }
    }
    if (rNode.Has("events")) {
        AnimJson::Node events = rNode.At("events");
        for (size_t i = 0, n = events.ArraySize(); i < n; ++i)
            clip->events.push_back(AnimationEvent::FromJson(events.At(i)));
    }
    // Turns a length that was left out, or given as 0, into the time of the last key or event.
    clip->Finish();
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& rJson, std::string_view rName) {
    return ReadClip(AnimJson::Node(rJson, ""), rName);
}

// rOrigin serves twice: as the clip's name when the document gives none, and as the source named
// in the error line.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& rJson, std::string_view rOrigin) {
    return AnimJson::Guard(
        [&] { return Read(rJson, rOrigin); },
        [&](const AnimJson::Error& e) { Log::ErrorFormat("Animation clip '{}' not loaded: {}", rOrigin, e.what()); });
}

}  // namespace Engine
