/*
 * Parses one panel template from text, instantiates it twice under the fixture's canvas and checks
 * that the references inside each copy resolve to that copy's own components. Lookups go through
 * Find with paths relative to a copy's root, so the same path names a different object in each. A
 * press and a release sent through the fixture's pointer helpers then show that just the copy that
 * was hit changes state.
 */
#include "UIFixture.h"

#include "engine/assets/Assets.h"

using namespace UITest;

namespace {

// A toggle and a scroll view written as a template: their references must point into each copy.
constexpr const char* kPanel = R"({
  "$type": "Template", "name": "Settings", "layer": "UI",
  "components": [ { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                         "sizeDelta": [600, 400] } } ],
  "children": [
    { "name": "Sound", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                               "anchoredPosition": [0, 300], "sizeDelta": [100, 100] } },
        { "type": "Image", "fields": { "sprite": "rounded", "cornerRadius": 12, "color": "#FFCC00" } },
        { "type": "Toggle", "fields": { "isOn": true, "graphic": "Sound/Check:Image" } } ],
      "children": [ { "name": "Check", "components": [ { "type": "RectTransform" }, { "type": "Image", "fields": { "sprite": "emoji:✔", "raycastTarget": false } } ] } ] },
    { "name": "Skins", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                               "sizeDelta": [600, 200] } },
        { "type": "Image" },
        { "type": "ScrollRect", "fields": { "content": "Skins/Content:RectTransform" } } ],
      "children": [ { "name": "Content", "components": [
        { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                               "sizeDelta": [1200, 200] } },
        { "type": "GridLayoutGroup", "fields": { "cellSize": [100, 100], "columns": 3 } } ] } ] }
  ]
})";

using TemplateWidgetsTest = UIFixture;

TEST_F(TemplateWidgetsTest, WidgetsReadFromATemplateWorkInEachCopy) {
    RegisterUITypes();
    auto tpl = Template::FromText(kPanel, {"", "Settings.json"});
    ASSERT_NE(tpl, nullptr);
    SceneObject* a = Instantiate(tpl, canvasObject->GetTransform());
    SceneObject* b = Instantiate(tpl, canvasObject->GetTransform());
    ASSERT_TRUE(a && b);
    // Both copies come out at the same place. Raised by 1000 units, the 400 unit high second panel
    // spans y 1000 to 1400 and no longer overlaps the first, at 0 to 400.
    b->GetComponent<RectTransform>()->anchoredPosition = {0, 1000};

    auto* toggleA = a->Find("Sound")->GetComponent<Toggle>();
    auto* toggleB = b->Find("Sound")->GetComponent<Toggle>();
    EXPECT_EQ(toggleA->graphic.Get(), a->Find("Sound/Check")->GetComponent<Image>());
    EXPECT_EQ(toggleB->graphic.Get(), b->Find("Sound/Check")->GetComponent<Image>());
    EXPECT_EQ(b->Find("Skins")->GetComponent<ScrollRect>()->content.Get(),
              b->Find("Skins/Content")->GetComponent<RectTransform>());
    auto* image = a->Find("Sound")->GetComponent<Image>();
    EXPECT_EQ(image->sprite, "rounded");
    EXPECT_FLOAT_EQ(image->cornerRadius, 12.f);

    // A tap on the second copy's toggle (drawn above the first) flips that one only.
    Down({50, 1350});
    // The second toggle spans x 0 to 100 and y 1300 to 1400, so (50, 1350) is its centre, pixel
    // (25, 675) after Px. Down and Up each step a frame, so press and release are handled in
    // separate frames.
    Up({50, 1350});
    EXPECT_TRUE(toggleA->IsOn());
    EXPECT_FALSE(toggleB->IsOn());
    // Switching the toggle off disables the Image that its graphic refers to.
    EXPECT_FALSE(b->Find("Sound/Check")->GetComponent<Image>()->IsEnabled());
}

}  // namespace
