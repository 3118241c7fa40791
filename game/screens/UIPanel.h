// UIPanel: the table names of the game's screens, one constant per screen, each equal to its name.
// A screen's template lies at "UIPrefabs/" + its table name and its module is View + the name.
// Adding a constant here (and to the list in GetAllPanelTable) is all UIConfig needs to know a screen.
#pragma once

#include <string>
#include <vector>

namespace UI::Scripts {

class UIPanel {
public:
    static inline const std::string BeginPanel = "BeginPanel";
    static inline const std::string GamingPanel = "GamingPanel";
    static inline const std::string GameCompletePanel = "GameCompletePanel";
    static inline const std::string GameFailPanel = "GameFailPanel";
    static inline const std::string StorePanel = "StorePanel";
    static inline const std::string PrizePanel = "PrizePanel";
    static inline const std::string HomePanel = "HomePanel";
    static inline const std::string SwitchMaskPanel = "SwitchMaskPanel";

    // A new list of every table name above, in declared order.
    static std::vector<std::string> GetAllPanelTable();
};

}  // namespace UI::Scripts
