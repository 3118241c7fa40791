/*
 * Checks run-time type descriptions. A type lists its fields and methods in a static Describe
 * template, TypeOf turns that into a TypeInfo, and the tests then read, write and call members by
 * name through untyped pointers. The fixture types cover an enum, a plain struct, inheritance,
 * references, lists and an abstract class. Registry finds a registered type by name, and
 * AddComponent can build a component from a TypeInfo alone.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace DescribeFixture {

ENGINE_ENUM(EMood, int32_t, Calm, Busy, Tired)

struct PathAttr {
    // An attribute is a plain struct handed along with a field or method and looked up again by
    // its own type.
    std::string path;
};

struct Row {
    int level = 0;
    std::string title;
    template <class V>
    static void Describe(V& v) {
        v.Field("level", &Row::level);
        v.Field("title", &Row::title);
    }
};

class BaseThing : public Behaviour {
public:
    int baseValue = 1;
    template <class V>
    static void Describe(V& v) {
        // The base is described first, which puts inherited fields ahead of the type's own.
        // Leaving this call out would drop "enabled" from the field list.
        Behaviour::Describe(v);
        v.Field("baseValue", &BaseThing::baseValue);
    }
};

class AbstractThing : public Behaviour {
public:
    // Left pure so that the class can't be constructed; the registry test needs a type without a
    // factory.
    virtual void Must() = 0;
};

class Thing : public BaseThing {
public:
    float speed = 2.5f;
    EMood mood = EMood::Busy;
    std::vector<Row> rows;
    Ref<Transform> target;
    Ref<SceneObject> other;
    std::vector<Ref<Thing>> friends;
    // `calls` and `lastText` are left out of Describe, so they don't show up among the fields.
    // They record what the invoked methods did.
    int calls = 0;
    std::string lastText;

    void Poke() { ++calls; }
    void Say(const std::string& rText, int rTimes) {
        lastText = rText;
        calls += rTimes;
    }

    template <class V>
    static void Describe(V& v) {
        BaseThing::Describe(v);
        v.Field("speed", &Thing::speed);
        v.Field("mood", &Thing::mood, PathAttr{"Mood/Label"});
        v.Field("rows", &Thing::rows);
        v.Field("target", &Thing::target);
        v.Field("other", &Thing::other);
        v.Field("friends", &Thing::friends);
        v.Method("Poke", &Thing::Poke);
        v.Method("Say", &Thing::Say, PathAttr{"Button"});
    }
};

}  // namespace DescribeFixture

using namespace DescribeFixture;

namespace {

TEST(Describe, FieldsInDeclaredOrderIncludingInheritedOnesFirst) {
    const TypeInfo& t = TypeOf<Thing>();
    std::vector<std::string> names;
    for (auto& f : t.fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "baseValue", "speed", "mood", "rows", "target", "other",
                                               "friends"}));
    EXPECT_EQ(t.kind, TypeKind::Component);
    EXPECT_EQ(t.fullName, "DescribeFixture::Thing");
    EXPECT_EQ(t.shortName, "Thing");
}

TEST(Describe, FieldKindsAndAttributes) {
    const TypeInfo& t = TypeOf<Thing>();
    struct Case {
        const char* field;
        TypeKind kind;
    };
    for (Case c : std::vector<Case>{{"speed", TypeKind::Float},
                                    {"mood", TypeKind::Enum},
                                    {"rows", TypeKind::List},
                                    {"target", TypeKind::Ref},
                                    {"friends", TypeKind::List}}) {
        ASSERT_NE(t.FindField(c.field), nullptr) << c.field;
        EXPECT_EQ(t.FindField(c.field)->type->kind, c.kind) << c.field;
    }
    EXPECT_EQ(t.FindField("rows")->type->element->kind, TypeKind::Struct);
    EXPECT_EQ(t.FindField("target")->type->target->kind, TypeKind::Component);
    EXPECT_EQ(t.FindField("other")->type->target->kind, TypeKind::SceneObject);
    // Comparing addresses works because a type has one TypeInfo. Thing also holds a list of
    // references to Thing, so its description has to lead back to itself.
    EXPECT_EQ(t.FindField("friends")->type->element->target, &TypeOf<Thing>());
    const PathAttr* a = t.FindField("mood")->Attribute<PathAttr>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->path, "Mood/Label");
    // A field described without an attribute gives null, not an empty PathAttr.
    EXPECT_EQ(t.FindField("speed")->Attribute<PathAttr>(), nullptr);
}

TEST(Describe, WritesFieldsThroughTheirTypeInfo) {
    World w;
    Thing* thing = w.CreateObject("t")->AddComponent<Thing>();
    // address() also takes the untyped row pointer further down, so it can't adjust a pointer to
    // the right base class. The conversion to Component* is therefore made here, while the type is
    // still known.
    Component* asComponent = thing;
    const TypeInfo& t = thing->GetType();
    *static_cast<float*>(t.FindField("speed")->address(asComponent)) = 9.f;
    EXPECT_FLOAT_EQ(thing->speed, 9.f);

    const TypeInfo& mood = *t.FindField("mood")->type;
    ASSERT_NE(mood.FindEnum("Tired"), nullptr);
    // The name is turned into its value first, and enumSet stores that value through the field's
    // untyped address.
    mood.enumSet(t.FindField("mood")->address(asComponent), mood.FindEnum("Tired")->value);
    EXPECT_EQ(thing->mood, EMood::Tired);
    EXPECT_STREQ(EnumName(EMood::Calm), "Calm");

    const FieldInfo& rows = *t.FindField("rows");
    void* list = rows.address(asComponent);
    // Resize before asking for an element: listAt(list, 1) needs two rows. The pointer it returns
    // leads into the vector's storage, so another resize could leave it dangling.
    rows.type->listResize(list, 2);
    void* row1 = rows.type->listAt(list, 1);
    const TypeInfo& rowType = *rows.type->element;
    *static_cast<std::string*>(rowType.FindField("title")->address(row1)) = "Intern";
    ASSERT_EQ(thing->rows.size(), 2u);
    EXPECT_EQ(thing->rows[1].title, "Intern");
}

TEST(Describe, ReferenceFieldsCheckTheTargetType) {
    World w;
    Thing* a = w.CreateObject("a")->AddComponent<Thing>();
    SceneObject* b = w.CreateObject("b");
    const TypeInfo& t = a->GetType();
    const FieldInfo& target = *t.FindField("target");
    const FieldInfo& friends = *t.FindField("friends");
    Component* self = a;
    EXPECT_TRUE(target.type->refSetComponent(target.address(self), b->GetTransform()));
    EXPECT_EQ(a->target.Get(), b->GetTransform());
    EXPECT_EQ(target.type->refGetComponent(target.address(self)), b->GetTransform());
    // A Transform is not a Thing.
    void* list = friends.address(self);
    friends.type->listResize(list, 1);
    const TypeInfo& elem = *friends.type->element;
    // A setter answers false when the target is of the wrong type, so a caller working from
    // untyped data can notice the mismatch.
    EXPECT_FALSE(elem.refSetComponent(friends.type->listAt(list, 0), b->GetTransform()));
    EXPECT_TRUE(elem.refSetComponent(friends.type->listAt(list, 0), a));
    EXPECT_EQ(a->friends[0].Get(), a);
    const FieldInfo& other = *t.FindField("other");
    EXPECT_TRUE(other.type->refSetObject(other.address(self), b));
    EXPECT_EQ(a->other.Get(), b);
}

TEST(Describe, MethodsByNameWithParameterTypes) {
    World w;
    Thing* thing = w.CreateObject("t")->AddComponent<Thing>();
    const TypeInfo& t = thing->GetType();
    const MethodInfo* poke = t.FindMethod("Poke");
    const MethodInfo* say = t.FindMethod("Say");
    ASSERT_NE(poke, nullptr);
    ASSERT_NE(say, nullptr);
    EXPECT_TRUE(poke->params.empty());
    ASSERT_EQ(say->params.size(), 2u);
    EXPECT_EQ(say->params[0]->kind, TypeKind::String);
    EXPECT_EQ(say->params[1]->kind, TypeKind::Int32);
    EXPECT_NE(say->Attribute<PathAttr>(), nullptr);
    // Poke has no parameters, so there is no argument array to pass.
    poke->invoke(thing, nullptr);
    std::string text = "hello";
    int times = 3;
    // One pointer per parameter, in declared order, each to a variable of the parameter's own
    // type. The array carries no types, so a wrong order or type would go unnoticed; `params` is
    // what a caller can check against.
    void* args[] = {&text, &times};
    say->invoke(thing, args);
    // Poke adds 1 and Say adds its rTimes of 3, which makes 4.
    EXPECT_EQ(thing->calls, 4);
    EXPECT_EQ(thing->lastText, "hello");
    EXPECT_EQ(t.FindMethod("Missing"), nullptr);
}

TEST(Registry, FindsTypesByShortAndFullNameAndCreatesThem) {
    Registry::Register<Thing>();
    Registry::Register<Thing>();  // twice is harmless
    const TypeInfo* byShort = Registry::Find("Thing");
    ASSERT_NE(byShort, nullptr);
    // Both names lead to the same TypeInfo, so types can be compared by pointer however they were
    // looked up.
    EXPECT_EQ(byShort, Registry::Find("DescribeFixture::Thing"));
    EXPECT_EQ(Registry::Find("Nope"), nullptr);
    World w;
    SceneObject* o = w.CreateObject("o");
    Component* c = o->AddComponent(*byShort);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Thing*>(c), nullptr);
    EXPECT_EQ(o->GetComponent(*byShort), c);
    EXPECT_EQ(o->AddComponent(TypeOf<AbstractThing>()), nullptr) << "an abstract type has no factory";
    EXPECT_EQ(o->AddComponent(TypeOf<Transform>()), nullptr) << "an object has one Transform";
}

TEST(Registry, FactoryMadeBehavioursGetTheirFrameSteps) {
    // A local class can't have member templates, so Counter has no Describe of its own and uses
    // the one it inherits. The factory must still build a Counter and not a bare Behaviour, or the
    // cast below would be wrong.
    struct Counter : Behaviour {
        int updates = 0;
        void OnUpdate() override { ++updates; }
    };
    World w;
    SceneObject* o = w.CreateObject("o");
    auto* c = static_cast<Counter*>(o->AddComponent(TypeOf<Counter>()));
    w.RunFrames(3);
    // One update for each of the three frames, the first frame included.
    EXPECT_EQ(c->updates, 3);
}

}  // namespace
