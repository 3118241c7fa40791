/*
 * Connects one action to the buttons found at the declared paths. A path that fails is logged and
 * skipped, so the remaining buttons still get their listener.
 */
#include "lanternview/BindUIButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace LanternView {

void BindUIButton::AddListener(Engine::SceneObject* rObj, const std::function<void()>& rAction) const {
    if (_eventPaths.empty()) return;
    for (const std::string& path : _eventPaths)
        if (Engine::Button* button = GetButtonComponent(rObj, path)) button->onClick.AddListener(rAction);
}

Engine::Button* BindUIButton::GetButtonComponent(Engine::SceneObject* rObj, const std::string& rPath) {
    // An empty path means rObj itself. A null rObj gives a null target for either kind of path and
    // is reported like a wrong path.
    Engine::SceneObject* target = rPath.empty() ? rObj : (rObj ? rObj->Find(rPath) : nullptr);
    if (!target) {
        Engine::Log::Error("[LanternView] 指定路径无效 : " + rPath);
        return nullptr;
    }
    Engine::Button* button = target->GetComponent<Engine::Button>();
    if (!button) Engine::Log::Error("[LanternView] 指定路径下没有Button组件: " + rPath);
    return button;
}

}  // namespace LanternView
