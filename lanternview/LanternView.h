// Umbrella header of the view framework, and the registration of its component types.
#pragma once

#include "lanternview/BindUIButton.h"
#include "lanternview/BindUIEvent.h"
#include "lanternview/BindUIPath.h"
#include "lanternview/EventArg.h"
#include "lanternview/LV_AbstractModule.h"
#include "lanternview/LV_AbstractView.h"
#include "lanternview/LV_Controller.h"
#include "lanternview/LV_IView.h"
#include "lanternview/LV_IViewConfig.h"
#include "lanternview/LV_IViewInfo.h"
#include "lanternview/LV_ModuleConnector.h"
#include "lanternview/LV_Resource_ViewConfig.h"
#include "lanternview/LV_TemplateView.h"
#include "lanternview/LV_UIEventManager.h"
#include "lanternview/LV_ViewConfig.h"
#include "lanternview/LV_ViewData.h"
#include "lanternview/LV_ViewInfo.h"
#include "lanternview/LV_ViewTemplate.h"

namespace LanternView {

// Makes the view components known to templates by name. Safe to call more than once.
void RegisterLanternViewTypes();

}  // namespace LanternView
