// SDKManager: the game's glue to the analytics service (floor start, failure and completion as
// progression events) and to the social platform (initialised once, app activation reported).
// Depends on: engine/core, engine/services, engine/prefs (where analytics.db lives), GameData.
//
// It keeps its own instance instead of the managers' singleton base: the first one created
// registers itself and survives every later scene load; any later one destroys its own object,
// so every scene reaches the same glue through Instance().
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace SDK {

class SDKManager : public Engine::Behaviour {
public:
    // The registered instance; none before the first was created (or once it was destroyed).
    static SDKManager* Instance() { return mInstance.Get(); }

    void OnCreate() override;
    void OnStart() override;

    // Initialises the analytics service (analytics.db beside the preference store).
    void GAInit();
    // Reports an app activation when the social platform is initialised, else initialises it.
    void FBInit();
    // Called by the social platform when its initialisation has ended.
    void InitCallback();

    // Progression events named after the stored floor: start, fail and complete.
    void OnAnalyticLevelStart();
    void OnAnalyticLevelFail();
    void OnAnalyticLevelComplete();

    // At least three digits: 1 gives "001", 12 "012", 100 "100", 1234 "1234".
    static std::string FormatLevel(int rLevel);

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Method("GAInit", &SDKManager::GAInit);
        v.Method("FBInit", &SDKManager::FBInit);
        v.Method("OnAnalyticLevelStart", &SDKManager::OnAnalyticLevelStart);
        v.Method("OnAnalyticLevelFail", &SDKManager::OnAnalyticLevelFail);
        v.Method("OnAnalyticLevelComplete", &SDKManager::OnAnalyticLevelComplete);
    }

private:
    // A weak reference: a glue destroyed with its world reads as none, never as a dangling pointer.
    static inline Engine::Ref<SDKManager> mInstance;
};

}  // namespace SDK
