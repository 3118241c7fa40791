#include "game/core/sdk/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/SocialPlatform.h"
#include "game/core/GameData.h"

namespace SDK {

using Engine::Log;
using Engine::ProgressionStatus;

namespace {
std::string FloorName() { return "Floor" + SDKManager::FormatLevel(GameCore::Data::GameData::CurFloorIndex() + 1); }
}  // namespace

void SDKManager::OnCreate() {
    if (!mInstance) {
        mInstance = this;
        GetWorld()->DontDestroyOnLoad(GetObject());
    } else {
        // A scene holding the glue was loaded again: the first one stays the only one.
        GetWorld()->Destroy(GetObject());
    }
}

void SDKManager::OnStart() {
    // A duplicate's destruction is carried out at the end of its first frame, after this call:
    // it must not initialise the services a second time.
    if (mInstance.Get() != this) return;
    GAInit();
    FBInit();
}

void SDKManager::GAInit() { Engine::Analytics::Initialize(Engine::Analytics::FileBeside(Engine::Prefs::Path())); }

void SDKManager::FBInit() {
    auto& social = Engine::SocialPlatform::Of(*GetWorld());
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    Engine::Ref<SDKManager> self = this;
    social.Init(
        [self] {
            if (self) self->InitCallback();
        },
        [](bool) {});
}

void SDKManager::InitCallback() {
    auto& social = Engine::SocialPlatform::Of(*GetWorld());
    if (social.IsInitialized())
        social.ActivateApp();
    else
        Log::Info("Failed to Initialize the Facebook SDK");
}

void SDKManager::OnAnalyticLevelStart() {
    Log::Info("关卡开始统计");
    Engine::Analytics::AddProgressionEvent(ProgressionStatus::Start, FloorName());
}

void SDKManager::OnAnalyticLevelFail() {
    Log::Info("关卡失败统计");
    Engine::Analytics::AddProgressionEvent(ProgressionStatus::Fail, FloorName());
}

void SDKManager::OnAnalyticLevelComplete() {
    Log::Info("关卡成功统计");
    Engine::Analytics::AddProgressionEvent(ProgressionStatus::Complete, FloorName());
}

std::string SDKManager::FormatLevel(int rLevel) {
    if (rLevel < 10) return "00" + std::to_string(rLevel);
    if (rLevel < 100) return "0" + std::to_string(rLevel);
    return std::to_string(rLevel);
}

}  // namespace SDK
