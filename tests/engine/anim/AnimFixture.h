// A figure for animation tests: "Figure" with children "Body/Arm" and "Head", an Animator, and
// a Probe whose described methods write what events called into a list.
#pragma once

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace AnimTest {

class Probe : public Engine::Behaviour {
public:
    std::vector<std::string> calls;
    bool stopAnimatorOnMark = false;

    void Mark() { Note("Mark"); }
    void MarkInt(int32_t rValue) { Note("MarkInt " + std::to_string(rValue)); }
    // Scaled to hundredths and cut to a whole number, so the expected text doesn't depend on how a
    // float prints: 1.5 becomes "MarkFloat 150".
    void MarkFloat(float rValue) { Note("MarkFloat " + std::to_string(int(rValue * 100))); }
    void MarkString(std::string rValue) { Note("MarkString " + rValue); }
    void TwoParams(int32_t, int32_t) { Note("TwoParams"); }
    void StopAnimator() {
        Note("StopAnimator");
        GetComponent<Engine::Animator>()->SetEnabled(false);
    }
    void Hide() {
        Note("Hide");
        GetObject()->SetActive(false);
    }
    // Works only on an object that also has a TimelinePlayer, which AnimFixture leaves to the
    // derived fixture to add.
    void StopTimeline() {
        Note("StopTimeline");
        GetComponent<Engine::TimelinePlayer>()->Stop();
    }

    template <class V>
    static void Describe(V& v) {
        Engine::Behaviour::Describe(v);
        // Events look a method up by this text, so a handler left out here can't be reached from a
        // clip or a timeline.
        v.Method("Mark", &Probe::Mark);
        v.Method("MarkInt", &Probe::MarkInt);
        v.Method("MarkFloat", &Probe::MarkFloat);
        v.Method("MarkString", &Probe::MarkString);
        v.Method("TwoParams", &Probe::TwoParams);
        v.Method("StopAnimator", &Probe::StopAnimator);
        v.Method("StopTimeline", &Probe::StopTimeline);
        v.Method("Hide", &Probe::Hide);
    }

private:
    void Note(std::string rWhat) {
        char at[32];
        std::snprintf(at, sizeof at, "@%.2f", Engine::Time::GameTime());
        calls.push_back(std::move(rWhat) + at);
    }
};

class AnimFixture : public ::testing::Test {
public:
    // The rest places are not zero (arm x 0.3, head y 1.6), so a test can tell an untouched child
    // from one that a curve has set to 0.
    void SetUp() override {
        Engine::AnimationSystem::Install(world);
        figure = world.CreateObject("Figure");
        Engine::SceneObject* body = world.CreateObject("Body", figure->GetTransform());
        arm = world.CreateObject("Arm", body->GetTransform())->GetTransform();
        arm->SetLocalPosition({0.3f, 0, 0});
        head = world.CreateObject("Head", figure->GetTransform())->GetTransform();
        head->SetLocalPosition({0, 1.6f, 0});
        probe = figure->AddComponent<Probe>();
        animator = figure->AddComponent<Engine::Animator>();
    }

    // A controller from JSON text; fails the test when it does not load.
    std::shared_ptr<Engine::AnimatorController> Controller(const char* rJson) {
        // Text that isn't JSON makes parse throw; a null controller is reported by EXPECT_NE,
        // which lets the test go on.
        auto c = Engine::AnimatorController::FromJson(nlohmann::json::parse(rJson), "test");
        EXPECT_NE(c, nullptr);
        return c;
    }
    // Frames of rDeltaTime until rSeconds have passed.
    void Run(float rSeconds, float rDeltaTime = 1.f / 60.f) { world.RunSeconds(rSeconds, rDeltaTime); }

    Engine::World world;
    // Pointers into world, filled by SetUp; the fixture deletes none of them.
    Engine::SceneObject* figure = nullptr;
    Engine::Transform* arm = nullptr;
    Engine::Transform* head = nullptr;
    Probe* probe = nullptr;
    Engine::Animator* animator = nullptr;
};

}  // namespace AnimTest
