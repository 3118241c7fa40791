/*
 * These tests push pointer and key events through the UI and check which widget reacts, how often,
 * and with what value. Positions are written in canvas units, while the drag threshold counts in
 * pixels. A press is routed by hit testing to the topmost target and from there up to a parent
 * that handles it; a later move may hand the pointer over to a drag handler, and the release
 * decides whether there was a click. Listeners append to local counters or lists, which are
 * compared at the end to prove both the order and the absence of extra notifications. The last two
 * tests cover what game input can ask the UI about a pointer.
 */
#include "UIFixture.h"

using namespace UITest;

namespace {

// Records the drag notifications it asked for, in order.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
public:
    // Holding both kinds of notification in one list lets a test check their order as well as
    // their number.
    std::vector<std::string> seen;
    void OnBeginDrag(const PointerEventData& rData) override {
        // The position is cut to a whole number, which keeps the expected strings exact for the
        // integer coordinates used here.
        seen.push_back("begin@" + std::to_string(int(rData.canvasPosition.x)));
    }
    void OnEndDrag(const PointerEventData& rData) override {
        seen.push_back("end@" + std::to_string(int(rData.canvasPosition.x)));
    }
};

using PointerTest = UIFixture;

// Keeps the order of the list, so a comparison checks stacking as well as membership.
std::vector<std::string> Names(const std::vector<Graphic*>& rHits) {
    std::vector<std::string> out;
    for (Graphic* g : rHits) out.push_back(g->GetObject()->GetName());
    return out;
}

// The point (200, 200) lies inside every widget that could be hit, while the other points drop out
// of them one by one. What must stay off the list is a graphic with raycastTarget off, a label, an
// inactive object and one scaled to zero.
TEST_F(PointerTest, HitTestingListsPointerTargetsTopmostFirst) {
    SceneObject* back = Widget("Back", {0, 0, 500, 500});
    back->AddComponent<Image>();
    Widget("BackChild", {100, 100, 200, 200}, back)->AddComponent<Image>();
    Widget("Front", {150, 150, 300, 300})->AddComponent<Image>();
    auto* deco = Widget("Decoration", {0, 0, 500, 500})->AddComponent<Image>();
    deco->raycastTarget = false;
    Widget("Label", {0, 0, 500, 500})->AddComponent<Text>();  // labels take no pointer input by default
    SceneObject* hidden = Widget("Hidden", {0, 0, 500, 500});
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    // Scaled to nothing (a button that has not grown in yet): its rectangle is the one point of
    // its pivot, where no press may land on it.
    SceneObject* shrunk = Widget("Shrunk", {200, 200, 20, 20});
    shrunk->AddComponent<Image>();
    shrunk->GetTransform()->SetLocalScale(Vec3(0.f));

    // A second canvas is ordered against the first by sortOrder as a whole: with 1 Popup comes
    // before everything, with -1 it comes after even Back.
    SceneObject* overlayObject = world.CreateObject("Overlay");
    auto* overlay = overlayObject->AddComponent<Canvas>();
    Widget("Popup", {190, 190, 20, 20}, overlayObject)->AddComponent<Image>();

    struct Case {
        Vec2 at;
        int overlaySortOrder;
        std::vector<std::string> want;
    } cases[] = {
        {{200, 200}, 1, {"Popup", "Front", "BackChild", "Back"}},
        {{200, 200}, -1, {"Front", "BackChild", "Back", "Popup"}},
        {{120, 120}, 1, {"BackChild", "Back"}},
        {{480, 20}, 1, {"Back"}},
        {{700, 700}, 1, {}},
    };
    for (auto& c : cases) {
        // No frame runs after this change, so Raycast has to take the sort order as it is at the
        // call.
        overlay->sortOrder = c.overlaySortOrder;
        std::vector<Graphic*> hits;
        ui->Raycast(Px(c.at), hits);
        EXPECT_EQ(Names(hits), c.want) << c.at.x << "," << c.at.y << " overlay " << c.overlaySortOrder;
    }
    // Later siblings are drawn above: the draw list is the hit list reversed.
    std::vector<Graphic*> drawn;
    ui->CollectGraphics(drawn);
    overlay->sortOrder = 1;
    drawn.clear();
    ui->CollectGraphics(drawn);
    // Drawing leaves out fewer objects than hit testing does. Decoration, Label and Shrunk take no
    // presses but are still collected; only the inactive Hidden is missing.
    EXPECT_EQ(Names(drawn),
              (std::vector<std::string>{"Back", "BackChild", "Front", "Decoration", "Label", "Shrunk", "Popup"}));
}

TEST_F(PointerTest, ClickFiresOnReleaseOverTheWidgetThatTookThePress) {
    auto* a = WidgetWith<Button>("A", {0, 0, 200, 200});
    auto* b = WidgetWith<Button>("B", {300, 0, 200, 200});
    // A decorative icon over A and a solid child image of A: both route the press to A.
    auto* icon = Widget("Icon", {50, 50, 50, 50}, a->GetObject())->AddComponent<Image>();
    // With raycastTarget off the icon is skipped and the press lands on A's own image beneath it.
    icon->raycastTarget = false;
    // Face does take the hit, but has nothing to handle a press, so the press moves up to its
    // parent A.
    Widget("Face", {120, 120, 50, 50}, a->GetObject())->AddComponent<Image>();
    int clicksA = 0, clicksB = 0;
    // The counters are captured by reference, which is why setting them to zero for each row is
    // enough and the listeners stay registered.
    a->onClick.AddListener([&] { ++clicksA; });
    b->onClick.AddListener([&] { ++clicksB; });

    struct Case {
        const char* what;
        Vec2 press, release;
        bool sameFrame;
        int wantA, wantB;
    } cases[] = {
        {"press and release on A", {100, 100}, {110, 90}, false, 1, 0},
        {"press on A, release on B", {100, 100}, {400, 100}, false, 0, 0},
        {"press on empty canvas, release on B", {800, 800}, {400, 100}, false, 0, 0},
        {"press on A's child image", {140, 140}, {140, 140}, false, 1, 0},
        {"press under A's decorative icon", {70, 70}, {70, 70}, false, 1, 0},
        {"press and release within one frame", {400, 100}, {400, 100}, true, 0, 1},
        // The press is judged where it went down, not where the finger was when the frame began.
        {"press on A and release on B within one frame", {100, 100}, {400, 100}, true, 0, 0},
    };
    for (auto& c : cases) {
        clicksA = clicksB = 0;
        // Both events wait in the queue and are handled in a single frame. In the other branch the
        // press has been processed before the release is sent.
        if (c.sameFrame) {
            Pointer(InputEventType::PointerDown, c.press);
            Pointer(InputEventType::PointerUp, c.release);
            Frame();
        } else {
            Down(c.press);
            Up(c.release);
        }
        // Two idle frames let a late or repeated click show up in this row's counts instead of the
        // next one's.
        Frame();
        Frame();
        EXPECT_EQ(clicksA, c.wantA) << c.what;
        EXPECT_EQ(clicksB, c.wantB) << c.what;
    }
}

// The tint is checked right after each step, so the look must follow the state without waiting for
// a further frame.
TEST_F(PointerTest, PressedLookAndInteractableFlag) {
    auto* button = WidgetWith<Button>("Button", {0, 0, 200, 200});
    auto* image = button->GetComponent<Image>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    EXPECT_EQ(image->GetTint(), button->normalColor);
    Down({100, 100});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->GetTint(), button->pressedColor);
    Up({100, 100});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetTint(), button->normalColor);
    EXPECT_EQ(clicks, 1);

    // From here neither a press nor a direct call to Click() may reach the listener, so the count
    // stays at 1 from the earlier click.
    button->SetInteractable(false);
    EXPECT_EQ(image->GetTint(), button->disabledColor);
    Down({100, 100});
    Up({100, 100});
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->GetTint(), button->disabledColor);
}

TEST_F(PointerTest, ToggleNotifiesOnlyWhenItsValueChanges) {
    auto* toggle = WidgetWith<Toggle>("Toggle", {0, 0, 200, 200});
    auto* check = Widget("Check", {50, 50, 100, 100}, toggle->GetObject())->AddComponent<Image>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool rOn) { seen.push_back(rOn); });
    Frame();
    // The toggle starts off, and its graphic is disabled to match without any notification being
    // needed.
    EXPECT_FALSE(check->IsEnabled());

    Down({100, 100});
    Up({100, 100});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    toggle->SetIsOn(true);  // no change, no notification
    // This press is outside the check mark, on the toggle alone, and switches it back off.
    Down({10, 10});
    Up({10, 10});
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(false);
    // The first two entries come from the two presses. The silent switch to on adds nothing but
    // does change the value, so the following SetIsOn(false) is a real change and adds the second
    // false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(check->IsEnabled());
}

// Unlike graphic, which is enabled and disabled, the faces are whole objects that are activated
// and deactivated. Exactly one is active in each state checked.
TEST_F(PointerTest, ToggleShowsOnlyTheFaceOfItsState) {
    auto* toggle = WidgetWith<Toggle>("Toggle", {0, 0, 200, 200});
    SceneObject* on = Widget("On", {0, 0, 200, 200}, toggle->GetObject());
    SceneObject* off = Widget("Off", {0, 0, 200, 200}, toggle->GetObject());
    toggle->onFace = on;
    toggle->offFace = off;
    Frame();
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
    Down({100, 100});
    Up({100, 100});
    EXPECT_TRUE(on->IsActiveSelf());
    EXPECT_FALSE(off->IsActiveSelf());
    // Skipping the notification must not skip the faces: they swap at once here too.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(on->IsActiveSelf());
    EXPECT_TRUE(off->IsActiveSelf());
}

TEST_F(PointerTest, DragBeginsPastTheThresholdAndEndsOnReleaseWithoutAClick) {
    SceneObject* panel = Widget("Panel", {0, 0, 1000, 400});
    panel->AddComponent<Image>();
    // The recorder sits on the panel, the button's parent, so it hears of a drag only if the drag
    // is passed up from the button.
    auto* rec = panel->AddComponent<DragRecorder>();
    auto* button = WidgetWith<Button>("Item", {100, 100, 200, 200}, panel);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // 15 canvas units are 7.5 pixels here: below the 10-pixel threshold, still a click.
    Down({200, 200});
    MoveTo({215, 200});
    Up({215, 200});
    EXPECT_TRUE(rec->seen.empty());
    EXPECT_EQ(clicks, 1);

    // The press on the button inside the panel goes to the panel's drag handler once it moves.
    Down({200, 200});
    EXPECT_TRUE(button->IsPressed());
    // 60 units are 30 pixels, past the threshold. The button loses its pressed state at this
    // moment and not at the release.
    MoveTo({260, 200});
    EXPECT_FALSE(button->IsPressed()) << "the drag took the pointer from the button";
    MoveTo({400, 200});
    Up({420, 200});
    // The begin position is where the pointer was when the drag was recognised, 260, not the press
    // at 200. The move to 400 leaves no entry because the recorder handles only begin and end.
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"begin@260", "end@420"}));
    EXPECT_EQ(clicks, 1);
}

// The content is 1200 wide in a view of 400, so it can travel 800 units, and the normalized
// position is the distance travelled divided by 800.
TEST_F(PointerTest, ScrollViewContentFollowsTheFingerWithinItsBounds) {
    SceneObject* view = Widget("Scroll", {0, 0, 400, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // Shares its object with the ScrollRect: both must receive the drag, neither may use it up for
    // the other.
    auto* rec = view->AddComponent<DragRecorder>();
    SceneObject* content = Widget("Content", {0, 0, 1200, 200}, view);
    scroll->content = content->GetComponent<RectTransform>();
    Frame();
    EXPECT_FLOAT_EQ(scroll->GetHorizontalNormalizedPosition(), 0.f);

    Down({300, 100});
    MoveTo({200, 100});  // 100 units to the left
    // The content moves by the full 100 units since the press; the stretch covered before the drag
    // was recognised is not lost.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->GetCanvasRect().x, -100, 1e-3f);
    // 100 / 800 = 0.125.
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.125f, 1e-5f);
    MoveTo({-2000, 100});  // far past the end: the content's right edge stops at the view's
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 1.f, 1e-5f);
    Up({-2000, 100});
    EXPECT_EQ(rec->seen.size(), 2u);

    scroll->SetHorizontalNormalizedPosition(0.5f);
    // Half of the 800 units of travel puts the content's left edge at -400.
    EXPECT_NEAR(content->GetComponent<RectTransform>()->GetCanvasRect().x, -400, 1e-3f);
}

// The slider spans x from 100 to 500, so the value is (x - 100) / 400: 200 gives 0.25 and 400
// gives 0.75. At 900 it is held at 1, and the release there adds no entry because the value stays
// the same.
TEST_F(PointerTest, SliderTakesItsValueFromThePointer) {
    auto* slider = WidgetWith<Slider>("Slider", {100, 0, 400, 50});
    auto* fill = Widget("Fill", {0, 0, 0, 50}, slider->GetObject())->GetComponent<RectTransform>();
    slider->fillRect = fill;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Down({200, 25});
    MoveTo({400, 25});
    MoveTo({900, 25});
    Up({900, 25});
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.f}));
    // The fill shows the value through its right anchor, so it scales with the slider's width.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.f);
    // Values set from code are limited in the same way as those from the pointer.
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.f);
}

TEST_F(PointerTest, InputFieldEndsEditingOnReturnOrAPressElsewhere) {
    auto* field = WidgetWith<InputField>("Name", {0, 0, 400, 100});
    auto* label = Widget("Label", {0, 0, 400, 100}, field->GetObject())->AddComponent<Text>();
    field->textComponent = label;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Without focus the text is dropped, not kept for later; otherwise it would turn up in the
    // label checked below.
    field->AppendText("ignored while not focused");
    Down({50, 50});
    Up({50, 50});
    ASSERT_TRUE(field->IsFocused());
    field->AppendText("ab");
    // The limit counts code points, not bytes: ç takes two bytes in UTF-8 but counts once, so "ab"
    // has room for "çd" and only the e is lost.
    field->AppendText("çde");  // cut to four code points
    EXPECT_EQ(label->text, "abçd");
    InputEvent ret;
    ret.type = InputEventType::Key;
    ret.key = "return";
    // The key is only queued here; the field reacts to it in the frame that follows.
    input->Push(ret);
    Frame();
    EXPECT_FALSE(field->IsFocused());

    Down({50, 50});
    Up({50, 50});
    // Focusing again keeps the earlier text, so one Backspace turns "abçd" into "abç".
    field->Backspace();
    // The press alone ends the edit, as no release is sent before the check. Each edit is reported
    // once, with its final text.
    Down({800, 800});  // a press elsewhere
    EXPECT_EQ(ended, (std::vector<std::string>{"abçd", "abç"}));
}

TEST_F(PointerTest, OverWidgetTestForTheInputLayer) {
    Widget("Panel", {0, 0, 500, 500})->AddComponent<Image>();
    Frame();
    struct Case {
        // Finger -1 stands for the mouse, other numbers for touches.
        int finger;
        Vec2 at;
        bool want;
    } cases[] = {{3, {100, 100}, true}, {3, {800, 800}, false}, {-1, {100, 100}, true}};
    for (auto& c : cases) {
        Down(c.at, c.finger);
        EXPECT_EQ(Input::IsPointerOverWidget(c.finger), c.want) << c.finger << " at " << c.at.x;
        EXPECT_FALSE(Input::IsPointerOverWidget(7)) << "a finger that is not down";
        // Lifting the finger and running a frame leaves no pointer down when the next row starts,
        // which matters because finger 3 is used twice.
        Up(c.at, c.finger);
        Frame();
    }
    // The mouse is over a widget also while no button is held.
    Pointer(InputEventType::PointerMove, {100, 100});
    Frame();
    EXPECT_TRUE(Input::IsPointerOverWidget(-1));
}

TEST_F(PointerTest, WhetherAPressIsOverAWidgetIsTheUisAnswerAtThePress) {
    SceneObject* popup = Widget("Popup", {0, 0, 500, 500});
    popup->AddComponent<Image>();
    popup->SetActive(false);
    WidgetWith<Button>("Button", {600, 600, 200, 200});
    Frame();

    // Down on the empty canvas; a popup then opens under the held finger.
    Down({100, 100});
    EXPECT_FALSE(Input::PointerPressBeganOverWidget());
    popup->SetActive(true);
    MoveTo({120, 120});
    EXPECT_TRUE(Input::IsPointerOverWidget(-1)) << "the finger is over the popup now";
    EXPECT_FALSE(Input::PointerPressBeganOverWidget()) << "but its press began on nothing";
    Up({120, 120});

    // Down on the button: so for the whole press, wherever the finger goes.
    Down({700, 700});
    EXPECT_TRUE(Input::PointerPressBeganOverWidget());
    // This point is well outside the button, which ends at 800 in both directions, yet the answer
    // stays true.
    MoveTo({900, 1500});
    EXPECT_TRUE(Input::PointerPressBeganOverWidget());
    Up({900, 1500});
    Frame();
    EXPECT_FALSE(Input::PointerPressBeganOverWidget()) << "no press, no answer";

    // Two fingers: each press has its own answer.
    popup->SetActive(false);
    Down({700, 700}, 0);
    Down({100, 1500}, 1);
    // The calls on input take a finger number, so two presses held at once can be told apart.
    EXPECT_TRUE(input->PressBeganOverWidget(0));
    EXPECT_FALSE(input->PressBeganOverWidget(1));
}

}  // namespace
