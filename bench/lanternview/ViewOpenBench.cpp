// Opening a screen of 30 widgets with 20 bound fields from its template (spawn, bind, open) and
// closing it (a once-view: the copy is destroyed at the end of the frame), as every game screen is.
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "lanternview/LanternView.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace LanternView;

namespace {

class BenchScreen : public LV_AbstractModule {
public:
    Ref<Text> t0, t1, t2, t3, t4, t5, t6, t7;
    Ref<Image> i0, i1, i2, i3, i4, i5;
    Ref<Button> b0, b1, b2, b3;
    std::vector<Ref<Image>> row;
    Ref<SceneObject> panel;
    template <class V>
    static void Describe(V& v) {
        LV_AbstractModule::Describe(v);
        // Arrays of member pointers let the loops below describe the numbered fields. The position
        // in an array sets both the name and the path: entry 3 of texts is t3, bound to
        // Panel/Label3. Each loop bound must match the length of its array.
        Ref<Text> BenchScreen::*texts[] = {&BenchScreen::t0, &BenchScreen::t1, &BenchScreen::t2, &BenchScreen::t3,
                                           &BenchScreen::t4, &BenchScreen::t5, &BenchScreen::t6, &BenchScreen::t7};
        Ref<Image> BenchScreen::*images[] = {&BenchScreen::i0, &BenchScreen::i1, &BenchScreen::i2,
                                             &BenchScreen::i3, &BenchScreen::i4, &BenchScreen::i5};
        Ref<Button> BenchScreen::*buttons[] = {&BenchScreen::b0, &BenchScreen::b1, &BenchScreen::b2, &BenchScreen::b3};
        for (int i = 0; i < 8; ++i)
            v.Field("t" + std::to_string(i), texts[i], BindUIPath("Panel/Label" + std::to_string(i)));
        for (int i = 0; i < 6; ++i)
            v.Field("i" + std::to_string(i), images[i], BindUIPath("Panel/Icon" + std::to_string(i)));
        // Buttons are children of the screen itself, so their paths have no Panel part, unlike
        // those of the labels and icons.
        for (int i = 0; i < 4; ++i)
            v.Field("b" + std::to_string(i), buttons[i], BindUIPath("Button" + std::to_string(i)));
        // One field takes the whole row: the pattern stands for Cell0 to Cell5 under Row, and the
        // benchmark checks that six arrived.
        v.Field("row", &BenchScreen::row, BindUIPath("Row", "Cell{n}"));
        v.Field("panel", &BenchScreen::panel, BindUIPath("Panel"));
    }
};

// Describes one object with a RectTransform and a component of type rType. The JSON library makes
// an object of a brace list whose entries are all pairs starting with a string, and an array of
// other lists, so adding or dropping a brace level changes the document.
nlohmann::json Widget(const std::string& rName, const char* rType, nlohmann::json rChildren = nlohmann::json::array()) {
    return {{"name", rName},
            {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {200, 80}}}}}, {{"type", rType}}}},
            {"children", rChildren}};
}

// 30 widgets: a panel with 8 labels and 6 icons, 4 buttons with a label each, a row of 6 cells.
std::shared_ptr<Template> ScreenTemplate() {
    // The count of 30 leaves out the screen's root: the panel with its 14 children makes 15, four
    // buttons with labels 8, and the row with its cells 7. Names and nesting must agree with the
    // paths in BenchScreen::Describe.
    nlohmann::json panel = nlohmann::json::array();
    for (int i = 0; i < 8; ++i) panel.push_back(Widget("Label" + std::to_string(i), "Text"));
    for (int i = 0; i < 6; ++i) panel.push_back(Widget("Icon" + std::to_string(i), "Image"));
    nlohmann::json children = nlohmann::json::array();
    children.push_back(Widget("Panel", "Image", panel));
    for (int i = 0; i < 4; ++i) {
        // json::array is spelled out because braces around a single value may be read as that
        // value instead of a list of one.
        nlohmann::json b =
            Widget("Button" + std::to_string(i), "Button", nlohmann::json::array({Widget("Label", "Text")}));
        children.push_back(b);
    }
    nlohmann::json row = nlohmann::json::array();
    for (int i = 0; i < 6; ++i) row.push_back(Widget("Cell" + std::to_string(i), "Image"));
    nlohmann::json rowObj = Widget("Row", "HorizontalLayoutGroup", row);
    children.push_back(rowObj);
    nlohmann::json doc = {{"$type", "Template"},
                          {"name", "BenchPanel"},
                          {"components",
                           {{{"type", "RectTransform"}},
                            {{"type", "Image"}},
                            {{"type", "LV_ModuleConnector"}},
                            {{"type", "BenchScreen"}}}},
                          {"children", children}};
    return Template::FromJson(doc, {"Bench/BenchPanel", "Bench/BenchPanel.json"});
}

void BM_OpenBindCloseScreen(benchmark::State& rState) {
    // The component types must be registered before ScreenTemplate reads a document that names
    // them.
    RegisterUITypes();
    RegisterLanternViewTypes();
    Registry::Register<BenchScreen>();
    auto tpl = ScreenTemplate();
    if (!tpl) {
        rState.SkipWithError("template did not load");
        return;
    }
    World world;
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto config = std::make_shared<LV_ViewConfig>();
    // The view is listed under the name that OpenView and GetViewModule ask for in the loop.
    config->GameViewList = {LV_ViewInfo(std::make_shared<LV_TemplateView>(tpl), "BenchPanel", false, true)};
    Log::SetQuiet(true);
    auto controller = LV_Controller::InstantiateViewManager(config, canvas->GetTransform());
    for (auto _ : rState) {
        LV_AbstractView* v = controller->OpenView("BenchPanel");
        benchmark::DoNotOptimize(v);
        auto* m = controller->GetViewModule<BenchScreen>("BenchPanel");
        // The module is tested before its fields are read. t7 stands for the numbered paths and
        // the row size for the pattern, so a screen that opened unbound is not timed as a good
        // one. SkipWithError does not leave the loop, hence the break.
        if (!m || !m->t7 || m->row.size() != 6) {
            rState.SkipWithError("binding failed");
            break;
        }
        // Closing stays inside the timed part, and the frame after it clears the old copy before
        // the same view is opened again.
        v->CloseView();
        world.Step(1.f / 60.f);  // the closed copy is destroyed at the end of the frame
    }
    // Both counters are written by hand: 20 is 8 texts, 6 images, 4 buttons, the row and the
    // panel. Change them together with the template or the fields.
    rState.counters["widgets"] = 30;
    rState.counters["boundFields"] = 20;
}
BENCHMARK(BM_OpenBindCloseScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
