// The widgets reach the frame through the UI module: its painter is the frame's first UI pass,
// whichever module joined the world first, and start-up can warm a screen's glyphs ahead of it.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiPainter.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::shared_ptr<Template> Read(const char* rJson) {
    return Template::FromText(rJson, {"Test/Screen", "Test/Screen.json"});
}

}  // namespace

// An overlay pass added before the first frame still draws over the widgets, and the widgets are
// drawn whether the render module or the UI module joined the world first.
TEST(UiPainter, WidgetsAreTheFirstUiPassWhicheverModuleCameFirst) {
    const Color kWidget(1, 0, 0), kOverlay(0, 0, 1);
    for (const bool renderFirst : {true, false}) {
        World world;
        world.SetDisplay(Display::Whole(540, 960));
        world.AddModule<InputModule>();
        RenderModule* render = renderFirst ? world.AddModule<RenderModule>() : nullptr;
        world.AddModule<UIModule>(world);
        if (!renderFirst) render = world.AddModule<RenderModule>();
        render->AddUiPass([&](World&, UiDrawList& rList) { rList.AddRect({0, 0}, {10, 10}, kOverlay); });
        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        SceneObject* panel = world.CreateObject("Panel", canvas->GetTransform());
        panel->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        panel->AddComponent<Image>()->color = kWidget;

        world.RunFrames(1);
        const std::vector<UiVertex>& vertices = render->LastFrame().ui.Vertices();
        ASSERT_GE(vertices.size(), 8u) << "render first: " << renderFirst;
        EXPECT_EQ(vertices.front().rgba, PackColor(kWidget)) << "render first: " << renderFirst;
        EXPECT_EQ(vertices.back().rgba, PackColor(kOverlay)) << "render first: " << renderFirst;
    }
}

// Start-up rasterises a screen's texts and icons from its template while the window opens; the
// first frame that shows the screen then finds every glyph in the atlas already.
TEST(UiPainter, WarmedGlyphsAreAllTheFirstFrameOfTheirScreenNeeds) {
    RegisterCoreTypes();
    RegisterRenderTypes();
    RegisterUITypes();
    World world;
    world.SetDisplay(Display::Whole(540, 960));
    RenderModule* render = world.AddModule<RenderModule>();
    world.AddModule<UIModule>(world);
    auto screen = Read(R"({"$type": "Template", "name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Title", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [1000, 200]}},
            {"type": "Text", "fields": {"text": "\u0126\u0132\u013F\u014A 7", "fontSize": 72}}]},
          {"name": "Icon", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [120, 120]}},
            {"type": "Image", "fields": {"sprite": "emoji:\ud83e\udda9"}}]},
          {"name": "Label", "components": [{"type": "TextMesh", "fields": {"text": "\u0166\u0172%"}}]}]})");
    ASSERT_TRUE(screen);
    FontAtlas& atlas = FontAtlas::Shared();
    const uint32_t before = atlas.Version();
    WarmGlyphs(screen->Roots(), world.GetDisplay().CanvasScale());
    EXPECT_GT(atlas.Version(), before) << "its glyphs were new to the atlas";
    const uint32_t warmed = atlas.Version();
    world.CreateObject("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    ASSERT_TRUE(Instantiate(*screen));
    world.RunFrames(1);
    EXPECT_GT(render->LastFrame().ui.Vertices().size(), 0u);
    EXPECT_GT(render->LastFrame().sprites.size(), 0u) << "the 3D label is drawn";
    EXPECT_EQ(atlas.Version(), warmed) << "the frame had to rasterise glyphs of its own";
}
