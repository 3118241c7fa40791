/*
 * Keeps one program-wide list of keyed notices and a bar that displays the newest. Post, Withdraw
 * and Reset change the list and raise its version; the bar compares that version with the one it
 * last drew on each update and redraws through Show when they differ. Posting therefore needs no
 * bar to exist yet.
 */
#include "game/screens/NoticeBar.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace UI::Scripts {

namespace {

// Posted notices, oldest first; the version counts changes, so the bar redraws only on one.
struct Notices {
    std::vector<std::pair<std::string, std::string>> posted;
    uint64_t version = 0;
};
// Built on first use, so a notice can be posted at any moment, even ahead of Create.
Notices& N() {
    static Notices sNotices;
    return sNotices;
}

constexpr int kSortOrder = 1000;  // above every screen, the debug aids and the scene-switch mask

}  // namespace

void NoticeBar::Post(std::string_view rKey, std::string rText) {
    auto& posted = N().posted;
    auto it = std::find_if(posted.begin(), posted.end(), [&](auto& p) { return p.first == rKey; });
    // Repeating the newest notice word for word changes nothing and causes no redraw. The same
    // text under an older key goes on, because posting again moves that key to the end and so onto
    // the bar.
    if (it != posted.end() && it + 1 == posted.end() && it->second == rText) return;
    if (it != posted.end()) posted.erase(it);
    posted.emplace_back(std::string(rKey), std::move(rText));
    ++N().version;
}

void NoticeBar::Withdraw(std::string_view rKey) {
    auto& posted = N().posted;
    auto it = std::find_if(posted.begin(), posted.end(), [&](auto& p) { return p.first == rKey; });
    if (it == posted.end()) return;
    // Taking back the newest notice uncovers the one posted before it; taking back an older one
    // leaves the shown text as it was.
    posted.erase(it);
    ++N().version;
}

std::string NoticeBar::Current() { return N().posted.empty() ? std::string() : N().posted.back().second; }

void NoticeBar::Reset() {
    N().posted.clear();
    // The version goes on counting instead of returning to 0, so a bar that drew an earlier state
    // still sees a difference.
    ++N().version;
}

NoticeBar* NoticeBar::Create(Engine::World& rWorld, Engine::Transform* rParent) {
    Engine::SceneObject* root = rWorld.CreateObject("NoticeBar", rParent);
    root->AddComponent<Engine::Canvas>()->sortOrder = kSortOrder;
    root->AddComponent<Engine::RectTransform>();
    auto* bar = root->AddComponent<NoticeBar>();

    // A dark band across the top, under the system's own bars' height on a phone.
    bar->mBand = rWorld.CreateObject("Band", root->GetTransform());
    auto* band = bar->mBand->AddComponent<Engine::RectTransform>();
    band->anchorMin = {0, 1};
    band->anchorMax = {1, 1};
    band->pivot = {0.5f, 1};
    // The anchors already span the parent's width, so 0 adds nothing to it; the pivot at the top
    // edge makes the 96 units hang downwards.
    band->sizeDelta = {0, 96};
    auto* back = bar->mBand->AddComponent<Engine::Image>();
    back->color = Engine::Color::Hex("#1F2A44E6");
    back->raycastTarget = false;  // a notice never takes the finger

    Engine::SceneObject* label = rWorld.CreateObject("Text", bar->mBand->GetTransform());
    auto* rect = label->AddComponent<Engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // Relative to the stretched anchors: 48 narrower and 16 lower than the band, leaving the text
    // a height of 80.
    rect->sizeDelta = {-48, -16};
    bar->mText = label->AddComponent<Engine::Text>();
    bar->mText->fontSize = 34;
    bar->mText->bold = true;
    bar->mText->shrinkToFit = true;
    bar->mText->color = Engine::Color::Hex("#FFD166");
    bar->Show();
    return bar;
}

void NoticeBar::OnUpdate() {
    if (mShownVersion != N().version) Show();
}

void NoticeBar::Show() {
    mShownVersion = N().version;
    const std::string text = Current();
    if (mText) mText->SetText(text);
    // Only the band is switched off. The root, which carries this component, stays active so that
    // OnUpdate can bring the band back.
    if (mBand) mBand->SetActive(!text.empty());
}

}  // namespace UI::Scripts
