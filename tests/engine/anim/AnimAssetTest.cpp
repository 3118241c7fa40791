/*
 * Builds animation controllers, clips and timelines from JSON text and checks both the objects
 * that result and the errors that bad input logs. The FromJson functions take the parsed JSON and
 * an origin string, and they return null after logging one error line that names the origin and
 * the place in the JSON. A controller holds layers, a layer holds states and the transitions
 * between them, and a state may carry a clip; a timeline obtains its clips through a lookup
 * function that the caller passes in. A LogCapture has to exist before the FromJson call whose
 * errors it counts.
 */
#include "AnimFixture.h"

using namespace Engine;

namespace {

// What the worker's controllers need: the five states, the bool and trigger parameters and a
// fatigue layer at index 1, with events calling the worker's methods.
constexpr const char* kWorkerController = R"({
  "name": "Typing",
  "parameters": [
    {"name": "Kotow", "type": "bool"}, {"name": "Stand", "type": "bool"}, {"name": "Drink", "type": "bool"},
    {"name": "Sleep", "type": "bool"}, {"name": "Dance", "type": "trigger"}],
  "layers": [
    {"name": "Base", "defaultState": "Work",
     "states": [
       {"name": "Work", "clip": {"loop": true, "length": 0.5, "curves": [
          {"path": "Body/Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [0, 0, 20]}]}]}},
       {"name": "Kotow", "speed": 1.5},
       {"name": "Stand"},
       {"name": "Drink", "clip": {"length": 2, "events": [{"time": 2, "method": "CoffeeTimeOver"}]}},
       {"name": "Sleep", "clip": {"length": 3, "events": [{"time": 1, "method": "SleepEffect"}, {"time": 3, "method": "SleepTimeOver"}]}},
       {"name": "Dance", "clip": {"length": 2, "events": [{"time": 0.5, "method": "HappyEmoji"}]}}],
     "transitions": [
       {"from": "Any", "to": "Dance", "duration": 0.2, "conditions": [{"parameter": "Dance"}]},
       {"from": "Any", "to": "Drink", "duration": 0.2, "conditions": [{"parameter": "Drink"}]},
       {"from": "Drink", "to": "Work", "duration": 0.2, "conditions": [{"parameter": "Drink", "is": false}]},
       {"from": "Work", "to": "Kotow", "duration": 0.25, "conditions": [{"parameter": "Kotow"}]},
       {"from": "Kotow", "to": "Work", "duration": 0.25, "conditions": [{"parameter": "Kotow", "is": false}]},
       {"from": "Dance", "to": "Stand", "exitTime": 1}]},
    {"name": "Fatigue", "weight": 0, "states": [{"name": "Tired", "clip": {"curves": [
       {"path": "Head", "property": "position", "keys": [{"time": 0, "value": [0, 1.4, 0]}]}]}}]}]})";

// States and parameters are found by name but referred to by index. FindState gives 0 or more for
// a state that exists, which is why the loop checks for at least 0 and why results are cast to
// size_t before indexing.
TEST(AnimAssets, WorkerControllerReadsWithItsStatesLayersAndEvents) {
    auto c = AnimatorController::FromJson(nlohmann::json::parse(kWorkerController), "Anim/Typing");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Typing");
    ASSERT_EQ(c->layers.size(), 2u);
    // The weight of 0 is written out in the JSON and must be kept as a real value, not taken for a
    // missing one. The layer starts without influence.
    EXPECT_FLOAT_EQ(c->layers[1].weight, 0.f);
    const auto& base = c->layers[0];
    for (const char* s : {"Kotow", "Stand", "Drink", "Sleep", "Dance", "Work"}) EXPECT_GE(base.FindState(s), 0) << s;
    EXPECT_EQ(base.defaultState, base.FindState("Work"));
    // A from of -1 stands for "Any", since no state has that index. Code that indexes the states
    // by from has to check for it first.
    EXPECT_EQ(base.transitions.front().from, -1) << "Any transitions are tried first";
    const auto& sleep = base.states[size_t(base.FindState("Sleep"))];
    // Asserted rather than expected, because the next line indexes the second event.
    ASSERT_EQ(sleep.clip->events.size(), 2u);
    EXPECT_EQ(sleep.clip->events[1].method, "SleepTimeOver");
    EXPECT_FLOAT_EQ(base.states[size_t(base.FindState("Kotow"))].speed, 1.5f);
    EXPECT_EQ(c->parameters[size_t(c->FindParameter("Dance"))].type, AnimatorController::ParamType::Trigger);
}

// Neither the clip nor the timeline states how long it is, so both lengths must come from the
// contents.
TEST(AnimAssets, ClipAndTimelineRead) {
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({"name": "Nod", "loop": true, "curves": [
        {"path": "Head", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [30, 0, 0]}]}],
        "events": [{"time": 0.25, "method": "Say", "string": "hi"}]})"),
                                        "Anim/Nod");
    ASSERT_NE(clip, nullptr);
    // The last key is at 0.5 and the event at 0.25, so the clip lasts 0.5.
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_TRUE(clip->loop);
    // Time 0.25 lies halfway between the keys at 0 and 0.5, so the turn about x is half of 30
    // degrees. The tolerance allows for the rounding on the way through a quaternion and back to
    // angles.
    EXPECT_NEAR(Math::EulerAngles(AnimationClip::SampleQuat(clip->curves[0], 0.25f)).x, 15.f, 1e-3f);
    EXPECT_EQ(clip->events[0].stringValue, "hi");

    auto tl = TimelineAsset::FromJson(nlohmann::json::parse(R"({"name": "Promotion", "tracks": [
        {"type": "events", "events": [{"time": 2, "method": "MoveToTarget"}, {"time": 0.5, "method": "Dance"}]},
        {"type": "clip", "start": 1, "clip": "Anim/Nod"}]})"),
                                      "Timelines/Promotion",
                                      [&](std::string_view rPath) { return rPath == "Anim/Nod" ? clip : nullptr; });
    ASSERT_NE(tl, nullptr);
    ASSERT_EQ(tl->events.size(), 2u);
    // The JSON gives MoveToTarget at 2 before Dance at 0.5, so finding Dance first proves the
    // sort.
    EXPECT_EQ(tl->events[0].method, "Dance") << "events sorted by time";
    // The clip track starts at 1 and its clip lasts 0.5, ending at 1.5; the last event at 2 is
    // later and sets the duration.
    EXPECT_FLOAT_EQ(tl->duration, 2.f);
    ASSERT_EQ(tl->clips.size(), 1u);
    // Compares pointers: the timeline shares the clip that the lookup returned and makes no copy.
    EXPECT_EQ(tl->clips[0].clip, clip);
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
struct BadCase {
    const char* name;
    const char* json;
    const char* where;  // the JSON location the error line must name
};

// Has no set-up of its own; it exists to bind the parameter type to the test.
class BadControllerTest : public ::testing::TestWithParam<BadCase> {};

// One mistake anywhere, even deep in a clip, rejects the whole controller. The count of exactly
// one error also means that a mistake must not set off a trail of follow-on messages.
TEST_P(BadControllerTest, OneErrorLineWithOriginAndLocationAndNoController) {
    const BadCase& c = GetParam();
    LogCapture log;
    auto result = AnimatorController::FromJson(nlohmann::json::parse(c.json), "Anim/Broken");
    EXPECT_EQ(result, nullptr);
    // Must stop the test on failure, since the messages below read Errors()[0].
    ASSERT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("'Anim/Broken'")) << log.Errors()[0];
    EXPECT_TRUE(log.Contains(c.where)) << log.Errors()[0];
}

constexpr const char* kOneState = R"("states": [{"name": "A"}])";

// Locations are paths into the JSON with indexes from 0, so /layers/0/transitions/0/to is the "to"
// of the first transition in the first layer. Some rows expect just the tail of the path. Where
// two entries clash, the later one is named: key times 1 and then 0.5 are reported at keys/1, and
// the second state called A at states/1. Unknown keys are errors, so a misspelling such as
// "paramters" cannot silently drop a setting. A new rule in the reader needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadControllerTest,
    ::testing::Values(
        BadCase{"NotAnObject", "[]", "/: expected an object"}, BadCase{"NoLayers", "{}", "missing \"layers\""},
        BadCase{"MisspeltKey", R"({"layers": [{"states": [{"name": "A"}]}], "paramters": []})",
                "/paramters: unknown key"},
        BadCase{"EmptyLayers", R"({"layers": []})", "/layers: a controller needs at least one layer"},
        BadCase{
            "UnknownTo",
            R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
            "/layers/0/transitions/0/to: no state named \"B\""},
        BadCase{
            "UnknownParameter",
            R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Run"}]}]}]})",
            "/layers/0/transitions/0/conditions/0/parameter"},
        BadCase{
            "TransitionWithNothingToWaitFor",
            R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
            "/layers/0/transitions/0: a transition needs a condition or an exit time"},
        BadCase{
            "TriggerWithIs",
            R"({"parameters": [{"name": "Go", "type": "trigger"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "is": true}]}]}]})",
            "/conditions/0/is"},
        BadCase{"BadParameterType",
                R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A"}]}]})",
                "/parameters/0/type: expected \"bool\" or \"trigger\""},
        BadCase{"SpeedNotANumber", R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})",
                "/layers/0/states/0/speed: expected a number"},
        BadCase{"DuplicateState", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
                "/layers/0/states/1/name"},
        BadCase{"UnknownClipPath", R"({"layers": [{"states": [{"name": "A", "clip": "Anim/Missing"}]}]})",
                "/layers/0/states/0/clip: no clip at \"Anim/Missing\""},
        BadCase{
            "BadCurveProperty",
            R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "colour", "keys": [{"time": 0, "value": [0, 0, 0]}]}]}}]}]})",
            "/layers/0/states/0/clip/curves/0/property"},
        BadCase{
            "KeysNotRising",
            R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "scale", "keys": [{"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}}]}]})",
            "/clip/curves/0/keys/1/time"},
        BadCase{
            "ValueOfTwoNumbers",
            R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1]}]}]}}]}]})",
            "/keys/0/value: expected three numbers"},
        BadCase{
            "EventWithTwoArguments",
            R"({"layers": [{"states": [{"name": "A", "clip": {"events": [{"time": 0, "method": "M", "int": 1, "string": "x"}]}}]}]})",
            "/clip/events/0: an event gives at most one"},
        BadCase{
            "ToSelfFromAState",
            R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTime": 1, "toSelf": true}]}]})",
            "/transitions/0/toSelf"},
        BadCase{"EventBeforeTheStart",
                R"({"layers": [{"states": [{"name": "A", "clip": {"events": [{"time": -1, "method": "M"}]}}]}]})",
                "/clip/events/0/time"}),
    [](const ::testing::TestParamInfo<BadCase>& rInfo) { return std::string(rInfo.param.name); });

// Holds timelines and standalone clips to the same contract as controllers: null, one error line,
// and the origin and location in it.
TEST(AnimAssets, BadTimelineAndClipSayWhereAndGiveNothing) {
    struct Case {
        // Chooses the reader: true for a timeline, false for a clip.
        bool timeline;
        const char* json;
        const char* where;
    };
    for (Case c : {Case{true, R"({"tracks": [{"type": "audio"}]})", "/tracks/0/type"},
                   Case{true, R"({"tracks": [{"type": "events", "events": [{"time": 1}]}]})",
                        "/tracks/0/events/0: missing \"method\""},
                   Case{true, R"({"duration": -2, "tracks": []})", "/duration"},
                   Case{false, R"({"curves": [{"property": "position", "keys": []}]})",
                        "/curves/0/keys: a curve needs at least one key"},
                   Case{false, R"({"length": "long"})", "/length: expected a number"}}) {
        // Made anew in each round, so that the count of one applies to this case alone.
        LogCapture log;
        // The two readers return different pointer types, which a conditional expression could not
        // join, so each branch compares with null first and yields a bool.
        bool none = c.timeline ? TimelineAsset::FromJson(nlohmann::json::parse(c.json), "T/Bad") == nullptr
                               : AnimationClip::FromJson(nlohmann::json::parse(c.json), "T/Bad") == nullptr;
        EXPECT_TRUE(none) << c.json;
        ASSERT_EQ(log.CountErrors(), 1u) << c.json;
        EXPECT_TRUE(log.Contains(c.where)) << log.Errors()[0];
        EXPECT_TRUE(log.Contains("'T/Bad'")) << log.Errors()[0];
    }
}

}  // namespace
