// The widget types, known by name to templates.
#include "engine/core/Registry.h"
#include "engine/ui/UI.h"

namespace Engine {

// A new widget type needs its own line here before templates can name it. Layout groups are listed
// by kind, horizontal and grid; the LayoutGroup base is not.
void RegisterUITypes() {
    Registry::Register<RectTransform>();
    Registry::Register<Canvas>();
    Registry::Register<Image>();
    Registry::Register<Text>();
    Registry::Register<Button>();
    Registry::Register<Toggle>();
    Registry::Register<Slider>();
    Registry::Register<InputField>();
    Registry::Register<ScrollRect>();
    Registry::Register<HorizontalLayoutGroup>();
    Registry::Register<GridLayoutGroup>();
}

}  // namespace Engine
