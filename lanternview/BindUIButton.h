// BindUIButton: the declaration on a module's method (no parameters) that the connector adds it to
// the click listeners of the buttons at one or more paths below the view root.
//
//     v.Method("OnCloseClick", &ViewX::OnCloseClick, BindUIButton("Close", "Back/Button"));
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace LanternView {

class BindUIButton {
public:
    template <class... S>
    explicit BindUIButton(S&&... rButtonPaths) : _eventPaths{std::string(std::forward<S>(rButtonPaths))...} {}

    // Adds rAction to the click listeners of the button at every path, in order.
    void AddListener(Engine::SceneObject* rObj, const std::function<void()>& rAction) const;
    // The button at rPath below rObj (rObj itself for an empty path); logs and gives nullptr when
    // the path leads nowhere or there is no button there.
    static Engine::Button* GetButtonComponent(Engine::SceneObject* rObj, const std::string& rPath);
    const std::vector<std::string>& GetPaths() const { return _eventPaths; }

private:
    std::vector<std::string> _eventPaths;
};

}  // namespace LanternView
