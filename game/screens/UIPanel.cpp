/*
 * Copies the eight name constants into a vector that the caller then owns.
 */
#include "game/screens/UIPanel.h"

namespace UI::Scripts {

std::vector<std::string> UIPanel::GetAllPanelTable() {
    return {BeginPanel, GamingPanel, GameCompletePanel, GameFailPanel,
            StorePanel, PrizePanel,  HomePanel,         SwitchMaskPanel};
}

}  // namespace UI::Scripts
