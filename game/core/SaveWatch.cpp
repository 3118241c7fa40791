#include "game/core/SaveWatch.h"

#include "engine/prefs/Prefs.h"
#include "game/screens/NoticeBar.h"

namespace GameCore::Manager {

std::string SaveWatch::NoticeText(const std::string& rReason) {
    const bool full = rReason.find("full") != std::string::npos;
    return std::string(full ? "The disk is full: not saving." : "Cannot save right now.") +
           " Nothing is lost; it is saved when there is room.";
}

void SaveWatch::OnUpdate() {
    if (!Engine::Prefs::IsOpen()) return;
    Engine::PrefStore& store = Engine::Prefs::Store();
    store.Retry();
    if (store.HasUnsaved() && !mPosted) {
        UI::Scripts::NoticeBar::Post(kNoticeKey, NoticeText(store.UnsavedReason()));
        mPosted = true;
    } else if (!store.HasUnsaved() && mPosted) {
        UI::Scripts::NoticeBar::Withdraw(kNoticeKey);
        mPosted = false;
    }
}

}  // namespace GameCore::Manager
