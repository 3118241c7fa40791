/*
 * Follows JSON assets to live objects: a Template is loaded as a prototype tree, Instantiate
 * copies it into a world, and the copy's objects, Probe fields and references are compared with
 * known values. Further tests clone live objects and components through Instantiate too, and build
 * whole scenes from JSON. The fixture registers the types and sets the resource root before a test
 * loads anything. Probe::Created() is a journal shared by the tests, so its contents show both the
 * order and the number of creation calls.
 */
#include "AssetFixture.h"

using namespace Engine;
using namespace AssetFixture;

namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFixtureTypes();
        Resources::SetRoot(FixtureRoot());
        // The journal outlives a single test. Names left by an earlier one would break the exact
        // comparisons and the empty checks below.
        Probe::Created().clear();
    }
    World world;
};

TEST_F(TemplateTest, SpawnBuildsTheTreeWithEveryFieldKindRead) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    // Desk, Drawer, Drawer/Pen, Pool and Pool/Item: the root and the inactive part of the tree
    // count too.
    EXPECT_EQ(desk->ObjectCount(), 5u);
    SceneObject* copy = Instantiate(desk);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Desk");
    EXPECT_EQ(copy->GetLayer(), Layers::kWorker);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    ASSERT_TRUE(copy->Find("Drawer/Pen"));
    EXPECT_EQ(copy->Find("Drawer/Pen")->GetLayer(), 5);
    EXPECT_FALSE(copy->Find("Pool")->IsActiveSelf());

    Transform* t = copy->GetTransform();
    EXPECT_EQ(t->GetLocalPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(t->GetLocalEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(t->GetLocalScale(), Vec3(2, 2, 2));

    auto* p = copy->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "desk");
    EXPECT_EQ(p->offset, Vec3(0, 0.5f, 0));
    EXPECT_EQ(p->tint, Color::Hex("#FF8000"));
    EXPECT_EQ(p->kind, EKind::Large);
    EXPECT_EQ(p->small, 200);
    ASSERT_TRUE(p->tuning);
    EXPECT_EQ(p->tuning->lives, 3);
    EXPECT_EQ(p->prefab.Path(), "Prefabs/Pen");
}

TEST_F(TemplateTest, ReferencesInsideTheTreePointAtTheCopy) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    SceneObject* a = Instantiate(desk);
    SceneObject* b = Instantiate(desk);
    ASSERT_TRUE(a && b);
    // Both copies are checked, so a reference left on the prototype, or shared between the copies,
    // fails for at least one of them.
    for (SceneObject* copy : {a, b}) {
        auto* p = copy->GetComponent<Probe>();
        SceneObject* drawer = copy->Find("Drawer");
        EXPECT_EQ(p->other.Get(), copy->Find("Drawer/Pen"));
        EXPECT_EQ(p->peer.Get(), drawer->GetComponent<Probe>());
        EXPECT_EQ(p->mount.Get(), drawer->GetTransform());
        ASSERT_EQ(p->list.size(), 3u);
        EXPECT_EQ(p->list[0].Get(), copy);
        EXPECT_EQ(p->list[1].Get(), drawer);
        // An empty entry keeps its place in the list, which is why the size above is 3 and not 2.
        EXPECT_EQ(p->list[2].Get(), nullptr);
        ASSERT_EQ(p->slots.size(), 1u);
        EXPECT_EQ(p->slots[0].label, "first");
        EXPECT_EQ(p->slots[0].target.Get(), copy->Find("Drawer/Pen"));
        EXPECT_EQ(p->slot.target.Get(), copy);
        EXPECT_EQ(p->pool.GetObject(), copy->Find("Pool/Item"));
        EXPECT_EQ(drawer->GetComponent<Probe>()->other.Get(), copy) << "\".\" is the template's root";
    }
    // Nothing points into the prototype or the other copy.
    EXPECT_NE(a->GetComponent<Probe>()->other.Get(), b->GetComponent<Probe>()->other.Get());
    EXPECT_EQ(a->GetWorld(), &world);
}

TEST_F(TemplateTest, LifecycleRunsOnceInTreeOrderWithFieldsAlreadyInPlace) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    EXPECT_TRUE(Probe::Created().empty()) << "prototypes never run creation calls";
    SceneObject* copy = Instantiate(desk);
    // Pool is inactive: its Item waits.
    EXPECT_EQ(Probe::Created(), (std::vector<std::string>{"Desk", "Drawer"}));
    // References must be resolved before the creation calls run: the desk's Probe already sees its
    // `other`, although that is Drawer/Pen, deeper in the tree.
    EXPECT_TRUE(copy->GetComponent<Probe>()->otherAtCreate);
    copy->Find("Pool")->SetActive(true);
    EXPECT_EQ(Probe::Created().back(), "Item");
    world.RunFrames(2);
    // Desk, Drawer and Item make three. Frames that run after the activation must not repeat a
    // creation call.
    EXPECT_EQ(Probe::Created().size(), 3u);
}

TEST_F(TemplateTest, InactiveFirstSpawnRunsNothingUntilActivated) {
    auto pen = Resources::Load<Template>("Prefabs/Pen");
    ASSERT_TRUE(pen);
    SceneObject* holder = world.CreateObject("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    SceneObject* copy = Instantiate(pen, holder->GetTransform(), true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vec3(10, 0, 0));
    EXPECT_FALSE(copy->IsActiveSelf());
    // A frame passes first, to show that the creation call waits for the activation and not just
    // for the next frame.
    world.RunFrames(1);
    EXPECT_TRUE(Probe::Created().empty());
    copy->SetActive(true);
    EXPECT_EQ(Probe::Created(), std::vector<std::string>{"Pen"});
}

TEST_F(TemplateTest, CloningALiveObjectCopiesItsCurrentStateAndKeepsOutsideReferences) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    SceneObject* spawned = Instantiate(desk);
    SceneObject* outsider = world.CreateObject("Outsider");
    SceneObject* drawer = spawned->Find("Drawer");
    auto* dp = drawer->GetComponent<Probe>();
    // These edits are made on the live object alone, so finding them on the clone shows that it
    // was copied from the current state and not from the template.
    dp->count = 42;
    dp->peer = spawned->GetComponent<Probe>();  // outside the drawer's tree
    // One reference out of the drawer's tree and one into it, in the same list: the clone must
    // keep the first and turn the second to its own Pen.
    dp->list = {outsider, drawer->Find("Pen")};
    dp->SetEnabled(false);

    SceneObject* clone = Instantiate(drawer, spawned->GetTransform());
    ASSERT_TRUE(clone);
    auto* cp = clone->GetComponent<Probe>();
    EXPECT_EQ(cp->count, 42);
    EXPECT_FALSE(cp->IsEnabled());
    EXPECT_EQ(cp->other.Get(), spawned) << "the desk lies outside the drawer's tree";
    EXPECT_EQ(cp->peer.Get(), spawned->GetComponent<Probe>());
    EXPECT_EQ(cp->list[0].Get(), outsider);
    EXPECT_EQ(cp->list[1].Get(), clone->Find("Pen"));
    // Drawer, Pool and the clone, which was parented to the desk beside its original.
    EXPECT_EQ(spawned->GetTransform()->GetChildCount(), 3);
}

TEST_F(TemplateTest, CloningAComponentReturnsItsCounterpartInTheCopy) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    // A pool's prefab can be a component of a template's object: the copy's one comes back.
    auto* prototype = desk->Root()->Find("Pool/Item")->GetComponent<Probe>();
    Probe* item = Instantiate(prototype);
    ASSERT_TRUE(item);
    EXPECT_NE(item, prototype);
    EXPECT_EQ(item->GetObject()->GetName(), "Item");
    EXPECT_EQ(item->GetWorld(), &world);
    // Pool is off, but Item's own flag is on and the copy is made without a parent, so it is
    // active and gets its creation call at once.
    EXPECT_TRUE(item->GetObject()->IsActiveInHierarchy());
    EXPECT_EQ(Probe::Created(), std::vector<std::string>{"Item"});
}

TEST_F(TemplateTest, CloningUnderADescendantOfTheOriginalCopiesTheTreeOnce) {
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", root->GetTransform());
    // The copy's parent lies inside the tree being copied. If the copy were attached first and the
    // children read afterwards, it would turn up below Child and be copied again.
    SceneObject* clone = Instantiate(root, child->GetTransform());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(clone->GetTransform()->GetChild(0)->GetChildCount(), 0);
    // Root, Child and one copy of each: 2 + 2 = 4.
    EXPECT_EQ(world.ObjectCount(), 4u);
}

TEST_F(TemplateTest, PrefabFieldSpawnsItsTemplateAndItsInternalObject) {
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    SceneObject* copy = Instantiate(desk);
    auto* p = copy->GetComponent<Probe>();
    SceneObject* pen = Instantiate(p->prefab, copy->GetTransform());
    ASSERT_TRUE(pen);
    EXPECT_EQ(pen->GetComponent<Probe>()->text, "pen");
    // In a spawned desk `pool` points at that desk's own Pool/Item, so this clones a live object,
    // while `prefab` above names an asset by its path.
    SceneObject* item = Instantiate(p->pool, copy->GetTransform());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetName(), "Item");
    EXPECT_TRUE(item->IsActiveInHierarchy()) << "its own flag is on; only its old parent was off";
}

TEST_F(TemplateTest, ATemplateCantNameAComponentThatCantBeMade) {
    size_t before = world.ObjectCount();
    LogCapture log;
    auto t = Template::FromText(R"({"$type":"Template","name":"X","components":[{"type":"NeedsArgument"}]})",
                                {"X", "X.json"});
    // One component that can't be made rejects the whole template. It is reported as a single
    // error that gives the file and the place in the JSON.
    EXPECT_FALSE(t);
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("X.json at /components/0/type: 'NeedsArgument' can't be created"));
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(TemplateTest, PrototypeWorldNeverBecomesTheCurrentWorld) {
    Resources::Clear();
    ASSERT_EQ(World::Current(), &world);
    auto desk = Resources::Load<Template>("Prefabs/Desk");
    ASSERT_TRUE(desk);
    EXPECT_EQ(World::Current(), &world);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // The test's own handle goes first, since a template still held is still in use. The current
    // world is checked again because taking a prototype down must leave it alone, just as building
    // one does.
    desk.reset();
    Resources::UnloadUnused();
    EXPECT_EQ(World::Current(), &world);
}

TEST_F(TemplateTest, JsonSceneBuildsItsRootsWithReferencesAcrossThem) {
    UseJsonScenes(world);
    ASSERT_TRUE(world.HasScene("Office"));
    EXPECT_FALSE(world.HasScene("Missing"));
    // A name that climbs out of the scene folder is refused, although Office itself exists.
    EXPECT_FALSE(world.HasScene("../Office"));
    ASSERT_TRUE(world.LoadSceneNow("Office"));
    ASSERT_EQ(world.RootObjects().size(), 2u);
    SceneObject* manager = world.FindObject("Manager");
    ASSERT_TRUE(manager);
    // Manager and Canvas are separate roots, so this reference needs the other root's tree to
    // exist before it can be resolved.
    EXPECT_EQ(manager->GetComponent<Probe>()->other.Get(), world.FindObject("Canvas/Panel"));
    EXPECT_EQ(world.FindObject("Canvas")->GetLayer(), Layers::kUI);
    // Loading it again replaces the first copy.
    world.LoadScene("Office");
    // LoadScene is given a frame to take effect, unlike LoadSceneNow above. Two roots must remain
    // afterwards, not four.
    world.RunFrames(1);
    EXPECT_EQ(world.RootObjects().size(), 2u);
    EXPECT_EQ(world.SceneLoadCount(), 2);
}

TEST_F(TemplateTest, ABrokenSceneBuildsNothing) {
    ScratchAssets scratch;
    scratch.Write("Scenes/Bad.json",
                  R"({"$type":"Scene","roots":[{"name":"Fine"},{"name":"Broken","components":[{"type":"Nope"}]}]})");
    UseJsonScenes(world);
    LogCapture log;
    world.LoadSceneNow("Bad");
    // Root 0 is valid by itself, yet it must not appear: a fault anywhere in the scene keeps all
    // of its roots out. Indexes in the reported path count from zero, so /roots/1 is "Broken".
    EXPECT_TRUE(world.RootObjects().empty());
    EXPECT_TRUE(log.Contains("Scenes/Bad.json at /roots/1/components/0/type: unknown component type 'Nope'"));
}

}  // namespace
