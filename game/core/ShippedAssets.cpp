#include "game/core/ShippedAssets.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"
#include "game/buffs/BuffManager.h"
#include "game/buffs/EBuffType.h"
#include "game/core/ExcelData.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/Launch.h"
#include "game/core/ProfessionLevelData.h"
#include "game/screens/MoneyEffectFactory.h"
#include "game/screens/UIConfig.h"
#include "game/screens/UIPanel.h"
#include "game/store/SkinData.h"
#include "game/store/StoreScrollPage.h"
#include "game/store/ViewStorePanel.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace GameCore {

namespace {

namespace fs = std::filesystem;
using Data::ExcelDataManager;
using UI::Scripts::UIPanel;

// Files found by the walk are checked this many a frame: most are already in the cache.
constexpr size_t kUnlistedPerStep = 8;

// Loads rPath (as whatever kind its file declares for T = void) with the loader's lines held
// back: what broke it, or nothing. A load that succeeds with something to say (a warning of a
// data asset's check) says it now, once, as it would have.
template <class T>
Engine::AssetDamage CheckAsset(const std::string& rPath) {
    std::vector<Engine::LogLine> said;
    Engine::AssetDamage damage;
    {
        Engine::LogCapture quiet{Engine::LogCapture::ThisThread{}};
        bool loaded = false;
        if constexpr (std::is_void_v<T>)
            loaded = Engine::Resources::LoadAny(rPath) != nullptr;
        else
            loaded = Engine::Resources::Load<T>(rPath) != nullptr;
        if (loaded) {
            said = quiet.Lines();
        } else {
            damage = Engine::Resources::LastDamage();
            if (!damage) damage = {rPath + ".json", "Asset " + rPath + ".json: cannot be loaded"};
        }
    }
    for (const Engine::LogLine& line : said)
        line.level == Engine::LogLevel::Error ? Engine::Log::Error(line.text) : Engine::Log::Info(line.text);
    return damage;
}

// A PNG of the assets folder ("Skins/Skin03" is Skins/Skin03.png), read in full and let go.
Engine::AssetDamage CheckPicture(const std::string& rPath) {
    const std::string file = rPath + ".png";
    if (std::string why = Engine::Resources::CheckPath(rPath); !why.empty())
        return {file, "Picture " + file + ": " + why};
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    Engine::LogCapture quiet{Engine::LogCapture::ThisThread{}};
    if (Engine::ReadPng((Engine::Resources::Root() / file).string(), rgba, w, h)) return {};
    const std::vector<std::string> errors = quiet.Errors();
    return {file, errors.empty() ? "Picture " + file + ": cannot be read" : errors.front()};
}

enum class Kind { Template, Ability, Profession, Skins, Picture, Any };
// When a file is checked: while the window opens (the required ones, and those the begin screen's
// buttons show), or in the frames after the first.
enum class When { AtStart, InFrames };

struct Row {
    std::string path;  // a resource path; for a picture, its file without ".png"
    Kind kind;
    AssetUse use;
    When when;
    std::string without;  // what the game plays on without when it is damaged; empty: required
};

Engine::AssetDamage CheckRow(const Row& rRow) {
    switch (rRow.kind) {
        case Kind::Template:
            return CheckAsset<Engine::Template>(rRow.path);
        case Kind::Ability:
            return CheckAsset<Data::ExcelData>(rRow.path);
        case Kind::Profession:
            return CheckAsset<Data::ProfessionLevelData>(rRow.path);
        case Kind::Skins:
            SkinData::RegisterType();
            return CheckAsset<SkinData>(rRow.path);
        case Kind::Picture:
            return CheckPicture(rRow.path);
        case Kind::Any:
            return CheckAsset<void>(rRow.path);
    }
    return {};
}

// The one table: every file the game opens by name, with what it is for. Files these refer to (the
// floors of the level scene, the worker's animations, the pickups' bob) are checked with them and
// count for them; the skins' pictures are the skin list's (SkinRows).
std::vector<Row> Table() {
    using UI::Scripts::UIItem::StorePanel::MoneyEffectFactory;
    using UI::Scripts::ViewPanel::ViewStorePanel;
    const std::string ui = Bastion::UI::UIConfig::AB_UIPath + "/";
    ExcelDataManager::RegisterTypes();
    const When start = When::AtStart, frames = When::InFrames;
    const std::string store = "the store", home = "the home";
    std::vector<Row> rows = {
        {Engine::SceneAssetPath("Launch"), Kind::Template, AssetUse::Game, start, ""},
        {Engine::SceneAssetPath(Manager::Launch::LevelSceneName()), Kind::Template, AssetUse::Game, start, ""},
        {ui + UIPanel::BeginPanel, Kind::Template, AssetUse::Game, start, ""},
        {ui + UIPanel::GamingPanel, Kind::Template, AssetUse::Game, start, ""},
        {ui + UIPanel::GameFailPanel, Kind::Template, AssetUse::Game, start, ""},
        {ui + UIPanel::GameCompletePanel, Kind::Template, AssetUse::Game, start, ""},
        {ExcelDataManager::kAbilityDataPath, Kind::Ability, AssetUse::Game, start, ""},
        {ExcelDataManager::kProfessionDataPath, Kind::Profession, AssetUse::Game, start, ""},

        {SkinData::kPath, Kind::Skins, AssetUse::Store, start, "the store and the skins"},
        {ui + UIPanel::StorePanel, Kind::Template, AssetUse::Store, start, store},
        {ViewStorePanel::kPagePath, Kind::Template, AssetUse::Store, start, store},
        {StoreScrollPage::kSubPagePath, Kind::Template, AssetUse::Store, start, store},
        {StoreScrollPage::kItemPath, Kind::Template, AssetUse::Store, start, store},
        {StoreScrollPage::kPointPath, Kind::Template, AssetUse::Store, start, store},
        {Engine::SceneAssetPath("Home"), Kind::Template, AssetUse::Home, start, home},
        {ui + UIPanel::SwitchMaskPanel, Kind::Template, AssetUse::Home, start, home},
        {ui + UIPanel::HomePanel, Kind::Template, AssetUse::Home, start, home},

        {ui + UIPanel::PrizePanel, Kind::Template, AssetUse::Prize, frames,
         "the prize (a full prize waits for a mended install)"},
        {MoneyEffectFactory::kTemplatePath, Kind::Template, AssetUse::CoinFlight, frames,
         "the coins' flight (the money is credited at once)"},
        {Game::Buff::BuffManager::kCoffeePath, Kind::Template, AssetUse::Coffee, frames, "the coffee"},
    };
    for (const Engine::EnumEntry& kind : Engine::TypeOf<Game::Buff::EBuffType>().enumEntries)
        rows.push_back({Game::Buff::BuffManager::BuffPrefabPath(Game::Buff::EBuffType(kind.value)), Kind::Template,
                        AssetUse::Pickup, frames, "the " + kind.name + " pickup"});
    rows.push_back({"Icon", Kind::Picture, AssetUse::WindowIcon, frames, "the window's icon"});
    return rows;
}

// The skin list's pictures: a skin whose picture is damaged is not offered.
std::vector<Row> SkinRows() {
    std::vector<Row> rows;
    if (ShippedAssets::DamageOf(SkinData::kPath)) return rows;
    auto skins = SkinData::Load();
    if (!skins) return rows;
    for (const SkinAssetData& skin : skins->UsableSkins())
        if (!skin.PicturePath().empty())
            rows.push_back({std::string(skin.PicturePath()), Kind::Picture, AssetUse::Skin, When::InFrames,
                            "the skin '" + skin.name + "'"});
    return rows;
}

// Every file under the assets folder that no row names, as a resource path for the loader or a
// picture's; sorted, so the lines come in the same order every run.
std::vector<Row> UnlistedRows(const std::set<std::string, std::less<>>& rListed) {
    std::vector<Row> rows;
    const fs::path& root = Engine::Resources::Root();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const fs::path ext = it->path().extension();
        if (ext != ".json" && ext != ".png") continue;
        std::string path = fs::relative(it->path(), root, fileError).replace_extension().generic_string();
        if (fileError || rListed.count(path)) continue;
        rows.push_back(
            {std::move(path), ext == ".png" ? Kind::Picture : Kind::Any, AssetUse::Unlisted, When::InFrames, ""});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.path < b.path; });
    return rows;
}

struct Record {
    std::vector<ShippedAssets::Damaged> found;
    std::map<std::string, Engine::AssetDamage, std::less<>> byPath;  // every checked row's
    std::map<AssetUse, Engine::AssetDamage> byUse;                   // the first damage of each use
    std::vector<Row> pending;                                        // still to be checked, in order
    std::set<std::string> named;                                     // the damaged files said so far
    std::map<std::string, std::vector<std::string>> took;            // what their lines said they took
};

Record& R() {
    static Record sRecord;
    return sRecord;
}

// "the store", "the home and the store", "the Love pickup, the Rest pickup and the coffee".
std::string Listed(const std::vector<std::string>& rItems) {
    std::string out;
    for (size_t i = 0; i < rItems.size(); ++i)
        out += (i == 0 ? "" : i + 1 == rItems.size() ? " and " : ", ") + rItems[i];
    return out;
}

// Checks rRows together and names each damaged file once, with everything of them it took; a
// file named before (by rows checked earlier) is named again only for what it takes now.
void CheckBatch(const std::vector<Row>& rRows) {
    Record& r = R();
    std::vector<std::pair<Engine::AssetDamage, std::vector<std::string>>> lines;
    for (const Row& row : rRows) {
        Engine::AssetDamage damage = CheckRow(row);
        r.byPath[row.path] = damage;
        if (!damage) continue;
        r.byUse.emplace(row.use, damage);
        auto it = std::find_if(r.found.begin(), r.found.end(),
                               [&](const ShippedAssets::Damaged& d) { return d.damage.file == damage.file; });
        if (it == r.found.end()) it = r.found.insert(r.found.end(), {damage, {}});
        if (std::find(it->uses.begin(), it->uses.end(), row.use) == it->uses.end()) it->uses.push_back(row.use);
        auto line = std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l.first.file == damage.file; });
        if (line == lines.end()) line = lines.insert(lines.end(), {damage, {}});
        std::vector<std::string>& took = r.took[damage.file];
        if (!row.without.empty() && std::find(took.begin(), took.end(), row.without) == took.end()) {
            took.push_back(row.without);
            line->second.push_back(row.without);
        }
    }
    for (auto& [damage, now] : lines) {
        const bool first = r.named.insert(damage.file).second;
        if (!now.empty())
            Engine::Log::ErrorFormat("{}; the game plays on without {}", damage.line, Listed(now));
        else if (first)
            Engine::Log::Error(damage.line);  // a file no feature names: its line alone
    }
}

// Whether rOther is checked in the same step as rRow: the rows of one use go together (a file
// that several pickups share gets one line), but a picture (read in full) and a file the walk
// found go alone.
bool SameStep(const Row& rRow, const Row& rOther) {
    if (rRow.kind == Kind::Picture || rRow.use == AssetUse::Unlisted) return rOther.path == rRow.path;
    return rOther.use == rRow.use;
}

// Takes the rows of pending that rPick chooses out of the list and checks them as one batch.
template <class Pick>
void CheckPending(Pick rPick) {
    std::vector<Row> batch;
    std::vector<Row>& pending = R().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (rPick(*it)) {
            batch.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    if (!batch.empty()) CheckBatch(batch);
}

}  // namespace

std::vector<std::string> ShippedAssets::RequiredPaths() {
    std::vector<std::string> out;
    for (const Row& row : Table())
        if (row.use == AssetUse::Game) out.push_back(row.path);
    return out;
}

std::string ShippedAssets::FirstDamagedRequired() {
    for (const Row& row : Table()) {
        if (row.use != AssetUse::Game) continue;
        if (Engine::AssetDamage damage = CheckRow(row)) {
            Engine::Log::Error(damage.line);
            return damage.file;
        }
    }
    return {};
}

void ShippedAssets::CheckAtStart() {
    Forget();
    std::vector<Row> now;
    std::set<std::string, std::less<>> listed;
    for (Row& row : Table()) {
        listed.insert(row.path);
        if (row.use == AssetUse::Game) continue;  // FirstDamagedRequired's
        (row.when == When::AtStart ? now : R().pending).push_back(std::move(row));
    }
    CheckBatch(now);
    for (Row& row : SkinRows())
        if (listed.insert(row.path).second) R().pending.push_back(std::move(row));
    for (Row& row : UnlistedRows(listed)) R().pending.push_back(std::move(row));
}

bool ShippedAssets::CheckNext() {
    std::vector<Row>& pending = R().pending;
    if (pending.empty()) return false;
    const Row first = pending.front();
    if (first.use == AssetUse::Unlisted && first.kind != Kind::Picture) {
        // The walk's files are mostly in the cache already (the scenes refer to them): a few a step.
        size_t taken = 0;
        CheckPending([&](const Row& rRow) {
            return rRow.use == AssetUse::Unlisted && rRow.kind != Kind::Picture && taken++ < kUnlistedPerStep;
        });
    } else {
        CheckPending([&](const Row& rRow) { return SameStep(first, rRow); });
    }
    return true;
}

void ShippedAssets::Finish() {
    while (CheckNext()) {
    }
}

const Engine::AssetDamage* ShippedAssets::Off(AssetUse rUse) {
    CheckPending([rUse](const Row& rRow) { return rRow.use == rUse; });
    auto it = R().byUse.find(rUse);
    return it == R().byUse.end() ? nullptr : &it->second;
}

const Engine::AssetDamage* ShippedAssets::DamageOf(std::string_view rPath) {
    const std::vector<Row>& pending = R().pending;
    auto row = std::find_if(pending.begin(), pending.end(), [rPath](const Row& rRow) { return rRow.path == rPath; });
    if (row != pending.end()) {
        const Row first = *row;
        CheckPending([&](const Row& rRow) { return SameStep(first, rRow); });
    }
    auto it = R().byPath.find(rPath);
    return it == R().byPath.end() || !it->second ? nullptr : &it->second;
}

const std::vector<ShippedAssets::Damaged>& ShippedAssets::Found() { return R().found; }

void ShippedAssets::Forget() { R() = Record{}; }

}  // namespace GameCore
