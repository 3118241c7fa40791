// The widgets of engine/ui, painted by the UI module into the frame, drawn by the renderer over a
// lit scene: a known screen read back.
#include "GlFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace Engine;
using TestSupport::Near;
using TestSupport::Rgba;

namespace {

const Color kBlue = Color::Hex("#3DA5F4");
const Color kPanel = Color::Hex("#1F2A44");

class WidgetDrawingTest : public TestSupport::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        world.AddModule<UIModule>(world);
        SceneObject* camObj = world.CreateObject("Camera");
        camera = camObj->AddComponent<Camera>();
        camObj->GetTransform()->SetPosition({0, 0, -10});
        canvasObject = world.CreateObject("Canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
    }
    // A widget covering a canvas rectangle (lower-left origin).
    template <class G>
    G* Widget(const char* rName, UIRect rRect) {
        SceneObject* o = world.CreateObject(rName, canvasObject->GetTransform());
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = {rRect.x, rRect.y};
        r->sizeDelta = {rRect.width, rRect.height};
        return o->AddComponent<G>();
    }
    Rgba AtCanvas(float x, float y) const {
        float s = world.GetDisplay().CanvasScale();
        return At(int(x * s), int(y * s));
    }
    Camera* camera = nullptr;
    SceneObject* canvasObject = nullptr;
};

TEST_F(WidgetDrawingTest, KnownScreenOverALitBox) {
    SceneObject* box = world.CreateObject("Box");
    auto* mr = box->AddComponent<MeshRenderer>();
    mr->materials = {Material::Lit(Color::Hex("#43B05C"))};

    auto* bar = Widget<Image>("Bar", {140, 1500, 800, 100});
    bar->color = kBlue;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.5f;
    auto* label = Widget<Text>("Label", {0, 1300, 1080, 160});
    label->text = "PROMOTED!";
    label->fontSize = 96;
    label->outline = true;
    label->outlineWidth = 4;
    // Later sibling: drawn over everything before it.
    auto* mask = Widget<Image>("Mask", {0, 0, 1080, 1920});
    mask->color = kPanel;
    mask->material.shader = "UI/CircleMask";
    mask->material.SetVector("_Center", {0, 0, 0, 0});
    mask->material.SetFloat("_Slider", 1000);
    Frame();
    SavePicture("widgets");

    // Inside the opening: the lit green box at the centre of the screen.
    Rgba centre = AtCanvas(540, 960);
    EXPECT_GT(centre.g, centre.r + 40) << centre;
    // Outside it: the mask, over the bar and the title as well.
    EXPECT_TRUE(Near(AtCanvas(300, 1550), kPanel, 3)) << AtCanvas(300, 1550);
    EXPECT_TRUE(Near(AtCanvas(20, 20), kPanel, 3));

    // Open the mask wide: the half-filled bar and the title show.
    mask->material.SetFloat("_Slider", 5000);
    Frame();
    SavePicture("widgets_open");
    EXPECT_TRUE(Near(AtCanvas(300, 1550), kBlue, 3)) << AtCanvas(300, 1550);
    EXPECT_FALSE(Near(AtCanvas(800, 1550), kBlue, 40)) << AtCanvas(800, 1550);
    int white = 0;
    for (float x = 150; x < 930; x += 4)
        for (float y = 1310; y < 1450; y += 4) {
            Rgba p = AtCanvas(x, y);
            white += p.r > 235 && p.g > 235 && p.b > 235;
        }
    EXPECT_GT(white, 60);

    // A deactivated widget is not drawn.
    bar->GetObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(Near(AtCanvas(300, 1550), kBlue, 40));
}

}  // namespace
