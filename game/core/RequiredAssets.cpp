#include "game/core/RequiredAssets.h"

#include "engine/assets/Assets.h"
#include "game/core/ExcelData.h"
#include "game/core/ExcelDataManager.h"
#include "game/core/Launch.h"
#include "game/core/ProfessionLevelData.h"
#include "game/screens/UIConfig.h"
#include "game/screens/UIPanel.h"

#include <utility>

namespace GameCore {

namespace {

using Data::ExcelDataManager;
using UI::Scripts::UIPanel;

// Quietly first, as the start-up preloads do; a load that has something to say is done again for
// real, so that its line is said here, once.
template <class T>
bool LoadsAs(const std::string& rPath) {
    return Engine::Resources::Preload<T>(rPath) || Engine::Resources::Load<T>(rPath) != nullptr;
}

// Each required path with how it is loaded.
std::vector<std::pair<std::string, bool (*)(const std::string&)>> Entries() {
    const std::string ui = Bastion::UI::UIConfig::AB_UIPath + "/";
    ExcelDataManager::RegisterTypes();
    return {
        {Engine::SceneAssetPath("Launch"), &LoadsAs<Engine::Template>},
        {Engine::SceneAssetPath(Manager::Launch::LevelSceneName()), &LoadsAs<Engine::Template>},
        {ui + UIPanel::BeginPanel, &LoadsAs<Engine::Template>},
        {ui + UIPanel::GamingPanel, &LoadsAs<Engine::Template>},
        {ui + UIPanel::GameFailPanel, &LoadsAs<Engine::Template>},
        {ui + UIPanel::GameCompletePanel, &LoadsAs<Engine::Template>},
        {ExcelDataManager::kAbilityDataPath, &LoadsAs<Data::ExcelData>},
        {ExcelDataManager::kProfessionDataPath, &LoadsAs<Data::ProfessionLevelData>},
    };
}

}  // namespace

std::vector<std::string> RequiredAssets::Paths() {
    std::vector<std::string> out;
    for (auto& [path, load] : Entries()) out.push_back(path);
    return out;
}

std::string RequiredAssets::FirstDamaged() {
    for (auto& [path, load] : Entries()) {
        if (load(path)) continue;
        // The file that broke, which may be one this one refers to (a floor of the level scene).
        const Engine::AssetDamage& damage = Engine::Resources::LastDamage();
        return damage ? damage.file : path + ".json";
    }
    return {};
}

}  // namespace GameCore
