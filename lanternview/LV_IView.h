// LV_IView: the view operations as an interface. Nothing implements it; it is kept for game code
// that wants to name the operations of a view without naming LV_AbstractView.
#pragma once

#include "lanternview/LV_ViewData.h"

#include <vector>

namespace LanternView {

class LV_IView {
public:
    virtual ~LV_IView() = default;
    virtual void OnInitView() = 0;
    virtual void OnOpenView(const std::vector<LV_ViewData>& rValues) = 0;
    virtual void OnCloseView() = 0;
    virtual void OnDestoryView() = 0;
    virtual void CloseView() = 0;
};

}  // namespace LanternView
