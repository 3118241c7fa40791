/*
 * Checks three ways to have one instance of a class. Singleton_Mono is a component placed by a
 * scene: the first one wins, a duplicate loses its whole object, and none is made on demand.
 * Utils::Singleton builds a plain object at the first call, and SingletonTemplate looks for a
 * component in the world and makes one if there is none. The worlds are local to each test, so
 * component instances die with them.
 */
#include "game/common/Singleton.h"
#include "game/common/Singleton_Mono.h"
#include "lanternview/SingletonTemplate.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class TestManager : public Singleton_Mono<TestManager> {
public:
    int id = 0;
};

SceneObject* SpawnManager(World& rWorld, const char* rName, bool rDontDestroy) {
    // Fields are set before the object first becomes active, as a scene would do.
    SceneObject* o = rWorld.CreateObject(rName, nullptr, false);
    o->AddComponent<TestManager>()->DontDestroy = rDontDestroy;
    o->SetActive(true);
    return o;
}

TEST(Singleton_Mono, FirstCreatedIsInstanceAndDuplicatesDestroyTheirObject) {
    World w;
    EXPECT_EQ(TestManager::Instance(), nullptr) << "none before any manager was created";
    SceneObject* first = SpawnManager(w, "first", false);
    // Held by Ref because it reads as null once the object is destroyed, where a raw pointer would
    // be left dangling.
    Ref<SceneObject> second = SpawnManager(w, "second", false);
    EXPECT_EQ(TestManager::Instance(), first->GetComponent<TestManager>());
    w.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(TestManager::Instance(), first->GetComponent<TestManager>());
}

TEST(Singleton_Mono, AManagerOfAnUnloadedSceneCountsAsAbsent) {
    World w;
    w.RegisterScene("a", [](World& rW) { return SpawnManager(rW, "a", false) != nullptr; });
    w.RegisterScene("b", [](World& rW) { return SpawnManager(rW, "b", false) != nullptr; });
    w.LoadSceneNow("a");
    TestManager* fromA = TestManager::Instance();
    ASSERT_NE(fromA, nullptr);
    // The change of scene is complete after the step. By then the first manager is gone, so the
    // new one is told by its object's name and not by comparing with the old pointer.
    w.LoadScene("b");
    w.Step(0.02f);
    ASSERT_NE(TestManager::Instance(), nullptr);
    EXPECT_EQ(TestManager::Instance()->GetObject()->GetName(), "b");
}

TEST(Singleton_Mono, DontDestroyKeepsTheManagerButNotADuplicate) {
    World w;
    w.RegisterScene("a", [](World&) { return true; });
    SceneObject* keeper = SpawnManager(w, "keeper", true);
    Ref<SceneObject> dup = SpawnManager(w, "dup", true);
    w.LoadScene("a");
    w.Step(0.02f);
    EXPECT_FALSE(dup) << "a duplicate with DontDestroy is still destroyed";
    EXPECT_EQ(TestManager::Instance(), keeper->GetComponent<TestManager>());
}

class Settings : public Utils::Singleton<Settings> {
public:
    static inline int sConstructed = 0;
    Settings() { ++sConstructed; }
    int initialised = 0;
    // A count, not a flag, so that a second set-up by a later Instance call would show.
    void Initialize() override { ++initialised; }
};

TEST(Singleton, CreatesOnFirstUseAndSetsUpBeforeTheFirstCallerSeesIt) {
    // Holds only while no other code in this program asks for Settings earlier, as the count is
    // static.
    EXPECT_EQ(Settings::sConstructed, 0) << "nothing is made before it is asked for";
    Settings* a = Settings::Instance();
    EXPECT_EQ(a->initialised, 1) << "set up before Instance returns";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Settings::Instance(), a);
    EXPECT_EQ(Settings::sConstructed, 1);
    EXPECT_EQ(a->initialised, 1);
}

class Finder : public LanternView::SingletonTemplate<Finder> {};

TEST(SingletonTemplate, FindsAnExistingComponentOrCreatesExactlyOneNamedAfterTheClass) {
    {
        World w;
        size_t before = w.ObjectCount();
        Finder* f = Finder::Instance();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->GetObject()->GetName(), "Finder");
        EXPECT_EQ(Finder::Instance(), f);
        // Two Instance calls, one new object: the second call found what the first had made.
        EXPECT_EQ(w.ObjectCount(), before + 1);
    }
    {
        // A new world: the old instance died with its world, and a scene's own Finder is found.
        World w;
        Finder* placed = w.CreateObject("placed")->AddComponent<Finder>();
        EXPECT_EQ(Finder::Instance(), placed);
    }
}

}  // namespace
