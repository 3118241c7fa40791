/*
 * Checks a pool that copies a template when its queue is empty and otherwise hands back recovered
 * objects, oldest first. Recovering an object deactivates it and moves it under the pool; taking
 * it out again activates it and leaves it there. The fixture uses a live object as the template,
 * so its active flag, inactive unless a test changes it, decides how fresh copies start.
 */
#include "game/common/ObjectsPool.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Counts OnCreate, which tells a reused object from a new copy.
struct Item : Behaviour {
    int creations = 0;
    void OnCreate() override { ++creations; }
};

class ObjectsPoolTest : public ::testing::Test {
protected:
    ObjectsPoolTest() {
        // A live, inactive object stands in for the template.
        prototype = world.CreateObject("Item", nullptr, false);
        prototype->AddComponent<Item>();
        pool = world.CreateObject("Pool")->AddComponent<ObjectsPool>();
        pool->mPrefab = PrefabRef(prototype);
    }
    World world;
    SceneObject* prototype;
    ObjectsPool* pool;
};

TEST_F(ObjectsPoolTest, GetRecoverGetReturnsTheSameObjectActiveUnderThePool) {
    // Fresh copies take over this flag, so it is set before the first GetInstance.
    prototype->SetActive(true);
    SceneObject* a = pool->GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr) << "a fresh copy starts at the scene root";
    pool->RecoveryInstance(a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(a->GetTransform()->GetParent(), pool->GetTransform());
    SceneObject* again = pool->GetInstance();
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_EQ(again->GetTransform()->GetParent(), pool->GetTransform());
    // The count stays at 1 because the second round reused the object and did not create its
    // component again.
    EXPECT_EQ(again->GetComponent<Item>()->creations, 1);
}

TEST_F(ObjectsPoolTest, EmptyQueueSpawnsFreshCopiesWithTheTemplatesActiveFlagAndRecoveryIsFifo) {
    SceneObject* a = pool->GetInstance();
    SceneObject* b = pool->GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsActiveSelf()) << "the template was inactive";
    pool->RecoveryInstance(a);
    pool->RecoveryInstance(b);
    // a was recovered first and so comes out first; a stack would have returned b.
    EXPECT_EQ(pool->GetInstance(), a);
    EXPECT_EQ(pool->GetInstance(), b);
}

TEST_F(ObjectsPoolTest, WithoutATemplateAnEmptyPoolGivesNoneWithOneErrorLine) {
    pool->mPrefab = PrefabRef();
    LogCapture log;
    // With neither a queued object nor a template there is nothing to give, so the caller must be
    // ready for nullptr.
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_EQ(log.CountErrors(), 1u);
}

TEST_F(ObjectsPoolTest, AQueuedCopyDestroyedFromOutsideIsSkipped) {
    prototype->SetActive(true);
    SceneObject* a = pool->GetInstance();
    SceneObject* b = pool->GetInstance();
    pool->RecoveryInstance(a);
    pool->RecoveryInstance(b);
    world.Destroy(a);
    // The step lets the destruction take effect while a is still queued. The pool must then pass
    // over the dead entry and return b, not nullptr or a fresh copy.
    world.Step(0.02f);
    EXPECT_EQ(pool->GetInstance(), b);
}

}  // namespace
