/*
 * Retries the open store's writes first, then compares what is still unsaved with mPosted, so the
 * notice changes only when that state does.
 */
#include "game/core/SaveWatch.h"

#include "engine/core/Notices.h"
#include "engine/prefs/Prefs.h"

namespace GameCore::Manager {

std::string SaveWatch::NoticeText(const std::string& rReason) {
    // SQLite's "database or disk is full" matches; a reason without "full" gets the general
    // wording.
    const bool full = rReason.find("full") != std::string::npos;
    return std::string(full ? "The disk is full: not saving for now." : "Cannot save for now.") +
           " Nothing is lost: it is saved when there is room";
}

void SaveWatch::OnUpdate() {
    if (!Engine::Prefs::IsOpen()) return;
    Engine::PrefStore& store = Engine::Prefs::Store();
    store.Retry();
    // While mPosted holds, a new reason does not change the posted text.
    if (store.HasUnsaved() && !mPosted) {
        Engine::Notices::Post(kNoticeKey, NoticeText(store.UnsavedReason()));
        mPosted = true;
    } else if (!store.HasUnsaved() && mPosted) {
        Engine::Notices::Withdraw(kNoticeKey);
        mPosted = false;
    }
}

}  // namespace GameCore::Manager
