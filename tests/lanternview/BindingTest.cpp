/*
 * Checks how a view module's fields and methods are tied to the widgets of its screen when the
 * view opens. Open describes a screen as a code template and lets a controller open it; binding
 * then fills the fields that Describe gave a path and wires the event and button methods. The
 * tests read the module's fields and counters and compare the captured log line by line. Within
 * fields, events and buttons the lines follow Describe, so reordering it changes the expected
 * list. A LogCapture must exist before Open, because the faults are reported while the view opens.
 */
#include "LVFixture.h"

using namespace LVTest;

namespace {

class NotAList {};

// A module declaring every binding form, good and bad; each bad one names the error line it must give.
class BindModule : public LV_AbstractModule {
public:
    Ref<Text> mAmount;
    Ref<Image> mRootImage;
    Ref<SceneObject> mMoneyObject;
    Ref<Graphic> mAmountGraphic;           // a base class of the component found
    Ref<IPointerClickHandler> mClickable;  // an interface
    std::vector<Ref<Image>> mItems;
    std::vector<Ref<Image>> mStars;
    std::vector<Ref<SceneObject>> mAllItems;
    Ref<Text> mMissing;
    Ref<Button> mNoButton;
    // Starts at 7 and not 0, so that a binder that cleared the field instead of leaving it alone
    // would be noticed.
    int32_t mNumber = 7;
    Ref<Image> mNotAList;
    std::vector<Ref<Text>> mWrongItems;
    Ref<Text> mUnbound;

    // The counter named bad is raised by the methods that must not be wired, so it has to stay 0
    // whatever events and clicks are sent.
    int events = 0, closes = 0, bad = 0;
    std::vector<std::string> eventValues;
    void OnScore(EventArg& rArg) {
        ++events;
        eventValues.push_back(rArg.GetValue<std::string>(0));
    }
    void OnNoArgs() { ++bad; }
    void OnTwoArgs(EventArg&, int32_t) { ++bad; }
    void OnCloseClick() { ++closes; }
    void OnClickWithArg(int32_t) { ++bad; }
    void OnBadPaths() { ++bad; }

    template <class V>
    static void Describe(V& v) {
        LV_AbstractModule::Describe(v);
        v.Field("mAmount", &BindModule::mAmount, BindUIPath("Money/Amount"));
        v.Field("mRootImage", &BindModule::mRootImage, BindUIPath(""));
        v.Field("mMoneyObject", &BindModule::mMoneyObject, BindUIPath("Money"));
        v.Field("mAmountGraphic", &BindModule::mAmountGraphic, BindUIPath("Money/Amount"));
        v.Field("mClickable", &BindModule::mClickable, BindUIPath("Close"));
        v.Field("mItems", &BindModule::mItems, BindUIPath("Items", "Item{n}", 1));
        // A null pattern takes the children that have the wanted component, so B is passed over
        // without leaving a gap: the list is A, C.
        v.Field("mStars", &BindModule::mStars, BindUIPath("Stars", nullptr));
        v.Field("mAllItems", &BindModule::mAllItems, BindUIPath("Items", "*"));
        v.Field("mMissing", &BindModule::mMissing, BindUIPath("Nope/Deeper"));
        v.Field("mNoButton", &BindModule::mNoButton, BindUIPath("Money"));
        // Gives two lines in the log, one for a type that can't be bound and one for the component
        // not found.
        v.Field("mNumber", &BindModule::mNumber, BindUIPath("Money"));
        v.Field("mNotAList", &BindModule::mNotAList, BindUIPath("Items", "Item{n}"));
        // The path and the pattern are right but the items carry no Text. One line is logged, not
        // three, and the list stays empty.
        v.Field("mWrongItems", &BindModule::mWrongItems, BindUIPath("Items", "Item{n}", 1));
        v.Field("mUnbound", &BindModule::mUnbound);
        v.Method("OnScore", &BindModule::OnScore, BindUIEvent(1000));
        v.Method("OnNoArgs", &BindModule::OnNoArgs, BindUIEvent(1000));
        v.Method("OnTwoArgs", &BindModule::OnTwoArgs, BindUIEvent(7));
        v.Method("OnCloseClick", &BindModule::OnCloseClick, BindUIButton("Close", "Back"));
        v.Method("OnClickWithArg", &BindModule::OnClickWithArg, BindUIButton("Close"));
        // The signature is right and the two paths are wrong in different ways: Nowhere names no
        // object, while Money exists without a Button. Each gives its own line.
        v.Method("OnBadPaths", &BindModule::OnBadPaths, BindUIButton("Nowhere", "Money"));
    }
};

SceneObject* Child(SceneObject& rParent, const char* rName) {
    return rParent.GetWorld()->CreateObject(rName, rParent.GetTransform());
}

// Root(Image) / Money / Amount(Text); Items / Item1..3 (Image); Stars / A(Image), B, C(Image);
// Close and Back (Button + Image).
void BuildScreen(SceneObject& r, bool rWithItem2, bool rBinder) {
    r.AddComponent<Image>();
    r.AddComponent<LV_ModuleConnector>();
    // The flag is set while the screen is being built, since binding reads it later.
    r.AddComponent<BindModule>()->IsActiveUIBinder = rBinder;
    Child(*Child(r, "Money"), "Amount")->AddComponent<Text>();
    SceneObject* items = Child(r, "Items");
    // Without Item2 the numbering has a hole in the middle, with Item3 still there behind it.
    for (const char* n : {"Item1", "Item2", "Item3"})
        if (rWithItem2 || std::string(n) != "Item2") Child(*items, n)->AddComponent<Image>();
    SceneObject* stars = Child(r, "Stars");
    Child(*stars, "A")->AddComponent<Image>();
    Child(*stars, "B");
    Child(*stars, "C")->AddComponent<Image>();
    for (const char* n : {"Close", "Back"}) {
        SceneObject* b = Child(r, n);
        b->AddComponent<Image>();
        b->AddComponent<Button>();
    }
}

class BindingTest : public LVFixture {
protected:
    BindModule* Open(bool rWithItem2 = true, bool rBinder = true) {
        // The flags are captured by value because the template runs later, inside OpenView, and is
        // kept by the configuration after this call's parameters are gone.
        auto tpl = std::make_shared<CodeTemplate>(
            "Screen", [rWithItem2, rBinder](SceneObject& r) { BuildScreen(r, rWithItem2, rBinder); });
        config = std::make_shared<RecConfig>();
        config->entries["Screen"] = {tpl, true, false};
        controller = MakeController(config);
        controller->OpenView("Screen");
        return controller->GetViewModule<BindModule>("Screen");
    }
    SceneObject* Root() { return controller->GetView<LV_AbstractView>("Screen")->GetObject(); }
    std::shared_ptr<RecConfig> config;
    std::unique_ptr<LV_Controller> controller;
};

TEST_F(BindingTest, EveryFormBindsAndEveryFaultGivesItsLine) {
    LogCapture log;
    BindModule* m = Open();
    ASSERT_NE(m, nullptr);
    SceneObject* root = Root();
    EXPECT_EQ(m->mAmount.Get(), root->Find("Money/Amount")->GetComponent<Text>());
    EXPECT_EQ(m->mRootImage.Get(), root->GetComponent<Image>());
    EXPECT_EQ(m->mMoneyObject.Get(), root->Find("Money"));
    EXPECT_EQ(m->mAmountGraphic.Get(), root->Find("Money/Amount")->GetComponent<Text>());
    EXPECT_EQ(m->mClickable.Get(), root->Find("Close")->GetComponent<Button>());
    ASSERT_EQ(m->mItems.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m->mItems[size_t(i)]->GetObject()->GetName(), "Item" + std::to_string(i + 1));
    ASSERT_EQ(m->mStars.size(), 2u);
    EXPECT_EQ(m->mStars[0]->GetObject()->GetName(), "A");
    EXPECT_EQ(m->mStars[1]->GetObject()->GetName(), "C");
    EXPECT_EQ(m->mAllItems.size(), 3u);
    EXPECT_FALSE(m->mMissing);
    EXPECT_FALSE(m->mNoButton);
    EXPECT_EQ(m->mNumber, 7);
    EXPECT_TRUE(m->mWrongItems.empty());
    EXPECT_FALSE(m->mUnbound);

    // Fields in declared order, then event methods, then button methods.
    EXPECT_EQ(log.Errors(),
              (Lines{
                  "[LanternView] 无效的UI地址: Nope/Deeper",
                  "[LanternView] 指定路径的对象未包含组件: Engine::Button 字段名称：mNoButton",
                  "[LanternView] 不支持获取该类型（仅支持Engine::SceneObject、Engine::Component派生类、接口）: int",
                  "[LanternView] 指定路径的对象未包含组件: int 字段名称：mNumber",
                  "[LanternView] 字段不满足ListUI控件绑定规范，请使用List<T>或者其派生类: mNotAList",
                  "[LanternView] 指定路径的对象未包含组件: Engine::Text",
                  "[LanternView] 指定方法不符合规定，方法必须声明传参（EventArg） : OnNoArgs",
                  "[LanternView] 指定方法不符合规定，方法必须声明传参（EventArg） : OnTwoArgs",
                  "[LanternView] 指定方法不符合规定，点击事件方法不能携带任何参数 : OnClickWithArg",
                  "[LanternView] 指定路径无效 : Nowhere",
                  "[LanternView] 指定路径下没有Button组件: Money",
              }));
}

TEST_F(BindingTest, HandlersAreWiredToButtonsAndTheEventBus) {
    LogCapture log;
    BindModule* m = Open();
    Root()->Find("Close")->GetComponent<Button>()->Click();
    Root()->Find("Back")->GetComponent<Button>()->Click();
    EXPECT_EQ(m->closes, 2);
    controller->EventManager->SendEvent(1000, {std::string("gold")});
    // Event 7 was asked for only by OnTwoArgs, which was refused, so nobody hears it. Event 1000
    // was asked for by two methods, and the handler count of 1 shows that OnNoArgs never got on
    // the bus.
    controller->EventManager->SendEvent(7, {});
    EXPECT_EQ(m->eventValues, Lines{"gold"});
    EXPECT_EQ(m->bad, 0);
    EXPECT_EQ(controller->EventManager->HandlerCount(1000), 1u);

    // A view sends on its own controller's bus.
    controller->GetView<LV_AbstractView>("Screen")->SendEvent(1000, {std::string("again")});
    EXPECT_EQ(m->events, 2);

    // Destroying the view takes its handler off the bus.
    controller->CloseView("Screen");
    // The frame lets the view's destruction finish before the handlers on the bus are counted.
    Frame();
    EXPECT_EQ(controller->EventManager->HandlerCount(1000), 0u);
    controller->EventManager->SendEvent(1000, {std::string("late")});  // reaches nothing (ASan would see it)
}

TEST_F(BindingTest, AListPatternStopsAtTheFirstMissingElement) {
    LogCapture log;
    BindModule* m = Open(false);
    // The pattern tries Item1, then Item2, and ends there: Item3 exists but is not reached.
    ASSERT_EQ(m->mItems.size(), 1u);
    EXPECT_EQ(m->mItems[0]->GetObject()->GetName(), "Item1");
    EXPECT_EQ(m->mAllItems.size(), 2u) << "\"*\" takes the children there are";
}

TEST_F(BindingTest, WithoutTheBinderFlagFieldsStayButMethodsAreWired) {
    LogCapture log;
    // Opens the full screen with the binder flag off. Of the eleven lines in the full test the six
    // about fields are gone and the five about methods remain, so the flag covers fields only.
    BindModule* m = Open(true, false);
    EXPECT_FALSE(m->mAmount);
    EXPECT_TRUE(m->mItems.empty());
    Root()->Find("Back")->GetComponent<Button>()->Click();
    EXPECT_EQ(m->closes, 1);
    controller->EventManager->SendEvent(1000, {std::string("x")});
    EXPECT_EQ(m->events, 1);
    // Only the method lines: no field was looked at.
    EXPECT_EQ(log.Errors(), (Lines{
                                "[LanternView] 指定方法不符合规定，方法必须声明传参（EventArg） : OnNoArgs",
                                "[LanternView] 指定方法不符合规定，方法必须声明传参（EventArg） : OnTwoArgs",
                                "[LanternView] 指定方法不符合规定，点击事件方法不能携带任何参数 : OnClickWithArg",
                                "[LanternView] 指定路径无效 : Nowhere",
                                "[LanternView] 指定路径下没有Button组件: Money",
                            }));
}

// The number put in for {n} is the start plus the index: start 10 and index 2 give 12, in both
// places of Row{n}/Cell{n}. A pattern without {n} ignores the index. Leaving the pattern out gives
// no element path, while an explicit null means "*" and marks the path as an array.
TEST(BindUIPath, ElementPaths) {
    struct Case {
        BindUIPath bind;
        int index;
        std::optional<std::string> want;
    } cases[] = {
        {BindUIPath("Items"), 0, std::nullopt},
        {BindUIPath("Items", "Item{n}", 1), 0, "Item1"},
        {BindUIPath("Items", "Row{n}/Cell{n}", 10), 2, "Row12/Cell12"},
        {BindUIPath("Items", "Fixed"), 5, "Fixed"},
        {BindUIPath("Items", nullptr), 3, "*"},
    };
    for (auto& c : cases) EXPECT_EQ(c.bind.GetElementPath(c.index), c.want) << c.index;
    EXPECT_TRUE(BindUIPath("Items", nullptr).IsArray);
    EXPECT_FALSE(BindUIPath("Items").IsArray);
}

}  // namespace
