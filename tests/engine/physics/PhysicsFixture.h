// A headless world with the physics module, stepped one fixed step per frame, and a behaviour
// that writes every trigger call into a journal ("tag:enter:OtherName").
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTest {

struct TriggerJournal {
    std::vector<std::string> lines;
    // Matches whole lines only; each comparison adds 0 or 1.
    size_t Count(const std::string& rLine) const {
        size_t n = 0;
        for (auto& l : lines) n += l == rLine;
        return n;
    }
    // The lines starting with rPrefix, without repeats of the line before
    // (enter, stay x N, exit -> enter, stay, exit).
    std::vector<std::string> Runs(const std::string& rPrefix) const {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the start of the line. Each line is compared
        // with the last one kept, so other recorders' lines in between do not split a run: Z:stay,
        // V:stay, Z:stay gives a single Z:stay.
        for (auto& l : lines)
            if (l.rfind(rPrefix, 0) == 0 && (out.empty() || out.back() != l)) out.push_back(l);
        return out;
    }
};

class TriggerRecorder : public Engine::Behaviour {
public:
    // Shared by all recorders and not owned by them. While it is null they write nothing.
    static inline TriggerJournal* sJournal = nullptr;
    std::string tag = "?";
    void OnTriggerEnter(Engine::Collider& rOther) override { Write("enter", rOther); }
    void OnTriggerStay(Engine::Collider& rOther) override { Write("stay", rOther); }
    void OnTriggerExit(Engine::Collider& rOther) override { Write("exit", rOther); }

private:
    // The other object's name is read at the moment of the call, so an exit for an object being
    // destroyed needs it still alive.
    void Write(const char* rWhat, Engine::Collider& rOther) {
        if (sJournal) sJournal->lines.push_back(tag + ":" + rWhat + ":" + rOther.GetObject()->GetName());
    }
};

class PhysicsFixture : public ::testing::Test {
public:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        physics = Engine::PhysicsWorld::Install(world);
        TriggerRecorder::sJournal = &journal;
    }
    // Needed before the members go: journal is declared after world and so destroyed first, and
    // recorders in the dying world must not reach it.
    void TearDown() override { TriggerRecorder::sJournal = nullptr; }

    Engine::SceneObject* Spawn(const std::string& rName, Engine::Vec3 rPosition, Engine::Transform* rParent = nullptr) {
        Engine::SceneObject* o = world.CreateObject(rName, rParent);
        // Placed in world space after the parent is set, so rPosition is not an offset from
        // rParent.
        o->GetTransform()->SetPosition(rPosition);
        return o;
    }
    TriggerRecorder* Record(Engine::SceneObject* rObject, const std::string& rTag) {
        auto* r = rObject->AddComponent<TriggerRecorder>();
        r->tag = rTag;
        return r;
    }
    Engine::BoxCollider* Box(Engine::SceneObject* rObject, Engine::Vec3 rSize, bool rTrigger = false) {
        auto* c = rObject->AddComponent<Engine::BoxCollider>();
        c->SetSize(rSize);
        c->SetTrigger(rTrigger);
        return c;
    }
    // A static floor whose top is at y = 0.
    Engine::SceneObject* Floor() {
        Engine::SceneObject* f = Spawn("Floor", {0, -0.5f, 0});
        Box(f, {40, 1, 40});
        return f;
    }
    void Steps(int rCount) {
        for (int i = 0; i < rCount; ++i) world.Step(kStep);
    }

    Engine::World world;
    Engine::PhysicsWorld* physics = nullptr;
    TriggerJournal journal;
};

}  // namespace PhysicsTest
