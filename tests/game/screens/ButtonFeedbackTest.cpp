// What every press on the real screen templates answers: a punch of the widget's scale, a click
// on the audio backend at the master volume the sound setting sets, a light vibration only while
// vibration is on; and the gaming screen's buff buttons in their pickups' colours.
#include "ScreenRun.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/RecordingHaptics.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/screens/ButtonFeedback.h"
#include "game/screens/IBuffPickup.h"
#include "game/screens/ViewGamingPanel.h"

#include <functional>

using namespace ScreenTest;
using GameCore::Data::GameData;
using GameCore::Game::Buff::EBuffType;
using UI::Scripts::ButtonFeedback;
using UI::Scripts::ViewPanel::ViewGamingPanel;

namespace {

// Haptics requests recorded for the test's life.
struct RecordedHaptics {
    // Borrowed pointer: the haptics service owns the recorder once the constructor has handed it
    // over, so it is good only until the destructor replaces the backend.
    Engine::RecordingHaptics* haptics;
    RecordedHaptics() {
        auto r = std::make_unique<Engine::RecordingHaptics>();
        haptics = r.get();
        // The raw pointer has to be taken before this move, which leaves r empty.
        Engine::Haptics::SetBackend(std::move(r));
    }
    // The backend is set through a static call and would otherwise outlast this object, so later
    // tests would still reach this recorder.
    ~RecordedHaptics() { Engine::Haptics::SetBackend(nullptr); }
    // Adds each comparison as 0 or 1. The kind is tested along with the preset, so a request of
    // another kind is not counted, whatever its preset field holds.
    int LightPresets() const {
        int n = 0;
        for (const auto& r : haptics->Requests())
            n += r.kind == Engine::RecordingHaptics::Kind::Preset && r.preset == Engine::HapticPreset::Light;
        return n;
    }
};

// The cast is to a reference, so a world running on another audio backend throws std::bad_cast
// here instead of giving the test a null pointer.
Engine::NullAudioBackend& NullAudio(ScreenRun& rRun) {
    return dynamic_cast<Engine::NullAudioBackend&>(rRun.world.GetModule<Engine::AudioModule>()->Backend());
}

// A pickup with no behaviour of its own: Launch does nothing, so whatever happens to the button
// after a press comes from the screen. The test sets type by hand before showing it.
class StillPickup : public Engine::Behaviour, public UI::Scripts::IBuffPickup {
public:
    EBuffType type = EBuffType::Money;
    EBuffType GetBuffType() const override { return type; }
    void Launch() override {}
    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
    }
};

// A press that is let go away from the widget, so the widget's own click never happens.
void PressAndSlideOff(ScreenRun& rRun, Engine::Vec2 rAt) {
    rRun.Press(rAt);
    // The frame between press and release lets the press be handled while the pointer is still on
    // the widget.
    rRun.world.RunFrames(1);
    rRun.Release({5, 5});
}

}  // namespace

TEST(ButtonFeedback, EveryButtonAndSwitchInTheScreenTemplatesCarriesIt) {
    ScreenRun run;
    for (const char* table : {"BeginPanel", "GamingPanel", "GameCompletePanel", "PrizePanel", "GameFailPanel"}) {
        auto t = Engine::Resources::Load<Engine::Template>(std::string("UIPrefabs/") + table);
        ASSERT_TRUE(t) << table;
        int widgets = 0;
        // A std::function, because the lambda calls itself by name for each child. Missing
        // components are reported with EXPECT, so one run lists every widget that lacks one.
        std::function<void(Engine::SceneObject*)> walk = [&](Engine::SceneObject* o) {
            if (o->GetComponent<Engine::Button>() || o->GetComponent<Engine::Toggle>()) {
                ++widgets;
                EXPECT_NE(o->GetComponent<ButtonFeedback>(), nullptr) << table << ": " << o->GetName();
            }
            for (Engine::Transform* c : o->GetTransform()->Children()) walk(c->GetObject());
        };
        walk(t->Root());
        // Without this a template with no buttons or switches would pass with nothing checked.
        EXPECT_GT(widgets, 0) << table;
    }
}

TEST(ButtonFeedback, APressPunchesClicksAndVibratesOnlyWhenVibrationIsOn) {
    struct Case {
        const char* path;
        bool vibrate, sound;
    };
    // The four pairs of settings, each on its own widget and in its own run, so that sound and
    // vibration are shown not to depend on each other.
    const Case cases[] = {
        {"SettingBtn", true, true},
        {"EnergyUpgradeBtn", false, true},
        {"ShopBtn", true, false},
        {"SpeedUpgradeBtn", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.vibrate ? " vibration on" : " vibration off") +
                     (c.sound ? ", sound on" : ", sound off"));
        // Declared before the run and so destroyed after it: the recorder is in place from launch
        // until the world is gone.
        RecordedHaptics haptics;
        ScreenRun run;
        // Both settings are made before Launch, so the begin screen comes up with them already in
        // force.
        GameData::SetVibrateIsOn(c.vibrate);
        GameData::SetSoundIsOn(c.sound);
        GameData::SetPlayerMoney(1000000);  // upgrade cards the money covers: a greyed card denies instead
        run.Launch();
        Engine::SceneObject* widget = run.Find("BeginPanel", c.path);
        ASSERT_NE(widget, nullptr);
        // Other voices may be playing already, so the press is judged by the difference.
        const int playing = NullAudio(run).PlayingCount();
        PressAndSlideOff(run, run.CentreOf("BeginPanel", c.path));
        auto* feedback = widget->GetComponent<ButtonFeedback>();
        ASSERT_NE(feedback, nullptr);
        // The click: one more voice, at the source's volume when the sound is on, silent when off.
        EXPECT_EQ(NullAudio(run).PlayingCount(), playing + 1);
        // With the sound off a voice is still started, at volume 0, which is why the count above
        // rises in all four cases.
        EXPECT_FLOAT_EQ(NullAudio(run).VolumeOf(feedback->LastVoice()), c.sound ? feedback->volume : 0.f);
        EXPECT_EQ(haptics.LightPresets(), c.vibrate ? 1 : 0);
        // The total is checked beside the light count, so an extra request of another kind would
        // fail: 1 and 1 with vibration on, 0 and 0 with it off.
        EXPECT_EQ(haptics.haptics->Requests().size(), c.vibrate ? 1u : 0u);
        // Samples the punch in mid-swing. The second sample, about 0.35 s after the press, expects
        // exactly 1, so the punch must end on the rest scale itself and not merely near it.
        run.world.RunSeconds(0.05f);
        EXPECT_GT(widget->GetTransform()->GetLocalScale().x, 1.05f);
        run.world.RunSeconds(0.3f);
        EXPECT_EQ(widget->GetTransform()->GetLocalScale(), Engine::Vec3(1.f));
        EXPECT_EQ(run.log.CountErrors(), 0u) << (run.log.Errors().empty() ? "" : run.log.Errors().front());
    }
}

TEST(ButtonFeedback, QuickPressesComeBackToTheRestSize) {
    ScreenRun run;
    run.Launch();
    Engine::Transform* card = run.Find("BeginPanel", "IncomeUpgradeBtn")->GetTransform();
    const Engine::Vec2 at = run.CentreOf("BeginPanel", "IncomeUpgradeBtn");
    // Presses land at the top of a swing and at the bottom of the next, then it settles.
    for (float wait : {0.05f, 0.13f, 0.02f}) {
        // The second and third presses come while an earlier punch may still be moving the scale.
        // A punch that took the scale it found as its rest size would leave the card off 1 for
        // good.
        PressAndSlideOff(run, at);
        run.world.RunSeconds(wait);
    }
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(card->GetLocalScale(), Engine::Vec3(1.f));
}

TEST(ButtonFeedback, AButtonThatIsNotInteractableGivesNoAnswer) {
    RecordedHaptics haptics;
    ScreenRun run;
    run.Launch();
    Engine::SceneObject* shop = run.Find("BeginPanel", "ShopBtn");
    shop->GetComponent<Engine::Button>()->SetInteractable(false);
    const int playing = NullAudio(run).PlayingCount();
    PressAndSlideOff(run, run.CentreOf("BeginPanel", "ShopBtn"));
    // The same moment at which an answered press has grown past 1.05, so a scale of exactly 1 here
    // means that no punch began.
    run.world.RunSeconds(0.05f);
    EXPECT_EQ(shop->GetTransform()->GetLocalScale(), Engine::Vec3(1.f));
    EXPECT_EQ(NullAudio(run).PlayingCount(), playing);
    EXPECT_TRUE(haptics.haptics->Requests().empty());
}

TEST(ButtonFeedback, BuffButtonsWearTheirPickupsColourAndStayClosedAfterTheirPress) {
    for (EBuffType type : {EBuffType::Briefcase, EBuffType::Encourage, EBuffType::Love, EBuffType::Money,
                           EBuffType::Rest, EBuffType::Warm}) {
        // The enum's name leads to both objects: Money gives the button "MoneyBtn" and the
        // template "Prefabs/Money".
        const std::string kind = Engine::EnumName(type);
        SCOPED_TRACE(kind);
        ScreenRun run;
        run.Launch();
        GameCore::Manager::GameManager::Instance()->GameStart();
        run.world.RunFrames(2);
        auto* panel = run.Module<ViewGamingPanel>("GamingPanel");
        ASSERT_NE(panel, nullptr);
        // The button of child index "type" is the kind's own, in the colour of the pickup's disc.
        Engine::SceneObject* button = run.Find("GamingPanel", "Buff")->GetTransform()->GetChild(int(type))->GetObject();
        EXPECT_EQ(button->GetName(), kind + "Btn");
        auto pickupTemplate = Engine::Resources::Load<Engine::Template>("Prefabs/" + kind);
        ASSERT_TRUE(pickupTemplate);
        Engine::SceneObject* badge = pickupTemplate->Root()->Find("Badge");
        ASSERT_NE(badge, nullptr);
        // The colour is read from the pickup's template, not copied into the test, so recolouring
        // a pickup without its button fails here.
        const Engine::Color disc = badge->GetComponent<Engine::MeshRenderer>()->GetMaterial()->GetColor("_Color");
        EXPECT_EQ(button->GetComponent<Engine::Image>()->color, disc);

        // Shown, pressed, closed by its click: the punch must not bring it back.
        auto* pickup = run.world.CreateObject("Pickup")->AddComponent<StillPickup>();
        pickup->type = type;
        panel->ShowBuff(pickup, Engine::Vec3(0, 1, 0));
        run.world.RunSeconds(0.4f);
        // A full tap, unlike PressAndSlideOff: the press calls for a punch and the click closes
        // the button, so both want to set the same scale.
        run.Tap(run.ShownBuffButton());
        EXPECT_EQ(button->GetTransform()->GetLocalScale(), Engine::Vec3(0.f));
        // Longer than the 0.35 s in which a punch settles, so one still running after the close
        // would have written its scale by now.
        run.world.RunSeconds(0.4f);
        EXPECT_EQ(button->GetTransform()->GetLocalScale(), Engine::Vec3(0.f));
    }
}

TEST(ButtonFeedback, DenyShakesSidewaysBackToTheSameSpotWithOneLowKnockPerPress) {
    RecordedHaptics haptics;
    ScreenRun run;
    run.Launch();
    Engine::SceneObject* shop = run.Find("BeginPanel", "ShopBtn");
    auto* rect = shop->GetComponent<Engine::RectTransform>();
    auto* feedback = shop->GetComponent<ButtonFeedback>();
    const Engine::Vec2 rest = rect->anchoredPosition;
    const int playing = NullAudio(run).PlayingCount();
    feedback->Deny();
    // No frame runs between the two calls, which is what makes them one press.
    feedback->Deny();  // the same press refused twice (by the button and by its module): one answer
    EXPECT_EQ(NullAudio(run).PlayingCount(), playing + 1);
    EXPECT_EQ(feedback->LastClipName(), "Denied");
    const int firstVoice = feedback->LastVoice();
    float widest = 0.f;
    for (int i = 0; i < 15; ++i) {
        run.world.RunFrames(1);
        // Keeps the largest distance over the frames, since a single sample could fall where the
        // swing crosses the rest position.
        widest = std::max(widest, std::abs(rect->anchoredPosition.x - rest.x));
        EXPECT_EQ(rect->anchoredPosition.y, rest.y);
        EXPECT_EQ(shop->GetTransform()->GetLocalScale(), Engine::Vec3(1.f)) << "a denial does not punch";
    }
    // The widest frame need not hit the exact peak, so half of the shake setting is enough.
    EXPECT_GT(widest, 0.5f * feedback->shake);
    run.world.RunSeconds(0.3f);
    EXPECT_EQ(rect->anchoredPosition, rest);
    EXPECT_FALSE(feedback->IsDenying());
    EXPECT_TRUE(haptics.haptics->Requests().empty());
    // The next press is a new answer.
    feedback->Deny();
    // A new voice number shows that the guard against double answers ends with the shake and does
    // not silence later presses.
    EXPECT_NE(feedback->LastVoice(), firstVoice);
    EXPECT_GT(NullAudio(run).VolumeOf(feedback->LastVoice()), 0.f);
}

TEST(ButtonFeedback, AGreyedButtonWearsTheGreyAndItsReasonAndDeniesEveryPress) {
    ScreenRun run;
    run.Launch();
    Engine::SceneObject* shop = run.Find("BeginPanel", "SettingBtn");
    auto* feedback = shop->GetComponent<ButtonFeedback>();
    auto* image = shop->GetComponent<Engine::Image>();
    // Taken before any greying, to compare with what SetGreyed(false) restores.
    const Engine::Color own = image->color;
    Engine::SceneObject* line = run.world.CreateObject("Reason");
    line->GetTransform()->SetParent(shop->GetTransform(), false);
    line->AddComponent<Engine::RectTransform>();
    feedback->reasonLabel = line->AddComponent<Engine::Text>();
    // Hidden at first, so the label can only become active through SetGreyed.
    line->SetActive(false);

    feedback->SetGreyed(true, "not enough money");
    EXPECT_TRUE(feedback->IsGreyed());
    EXPECT_EQ(image->color, Engine::Color::Hex("#9AA3AF"));
    EXPECT_TRUE(line->IsActiveInHierarchy());
    EXPECT_EQ(feedback->reasonLabel->GetText(), "not enough money");
    feedback->SetGreyed(true, "all unlocked here");  // greying again keeps the colour it came from
    EXPECT_EQ(feedback->reasonLabel->GetText(), "all unlocked here");

    int clicks = 0;
    shop->GetComponent<Engine::Button>()->onClick.AddListener([&] { ++clicks; });
    const Engine::Vec2 rest = shop->GetComponent<Engine::RectTransform>()->anchoredPosition;
    // Held for three frames so that the shake is caught under way: x is off its rest while the
    // scale stays 1.
    run.Press(run.CentreOf("BeginPanel", "SettingBtn"));
    run.world.RunFrames(3);
    EXPECT_EQ(feedback->LastClipName(), "Denied");
    EXPECT_TRUE(feedback->IsDenying());
    EXPECT_EQ(shop->GetTransform()->GetLocalScale(), Engine::Vec3(1.f));
    EXPECT_NE(shop->GetComponent<Engine::RectTransform>()->anchoredPosition.x, rest.x);
    // Released on the button itself, so this counts as a click. Greying leaves the button
    // interactable, and its listeners still run.
    run.Release(run.CentreOf("BeginPanel", "SettingBtn"));
    run.world.RunFrames(1);
    EXPECT_EQ(clicks, 1) << "the module still hears the click, to refuse it";
    // Lets the shake finish before the button is pressed again as an ordinary one.
    run.world.RunSeconds(0.4f);

    feedback->SetGreyed(false);
    // After two greyings the button's own colour must return. Had the second call saved the
    // current colour, this would be the grey.
    EXPECT_EQ(image->color, own);
    EXPECT_FALSE(line->IsActiveInHierarchy());
    PressAndSlideOff(run, run.CentreOf("BeginPanel", "SettingBtn"));
    // The same button now answers with the ordinary click, so no denial is left over from the
    // greyed state.
    EXPECT_EQ(feedback->LastClipName(), "Click");
}
