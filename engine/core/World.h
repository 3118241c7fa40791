// World: owns the scene objects, runs the frame on its clock (TimeState), carries out destructions and scene
// loads, and hosts the engine modules. Game code reaches the running world through
// World::Current(); tests make their own World and step it with RunFrames / RunSeconds.
//
// The frame order (World::Step) is:
//   input sampled (modules) -> fixed steps 0..n, each: behaviours' fixed step, then modules
//   (physics step and its trigger calls) -> frame steps -> timed sequences resumed -> modules after
//   sequences (tweens) -> after-frame steps -> modules after late update -> destructions due this
//   frame -> a requested scene load, then the first-activation calls of what it made -> render
//   (modules).
// First-activation calls run before the fixed steps and before the frame steps, so they always
// precede a behaviour's first fixed and frame step; after a scene load they run at once, so the
// first frame drawn of a scene is one its components have set up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DebugLineRecorder.h"
#include "engine/core/Display.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimeState.h"
#include "engine/core/WorldModule.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

// Builds a scene's objects into the world. Returns false when the scene cannot be built.
using SceneBuilder = std::function<bool(World&)>;

// A provider of named scenes besides the ones registered in code (the asset loader's JSON scenes).
struct SceneSource {
    std::function<bool(std::string_view rName)> exists;
    std::function<bool(World&, std::string_view rName)> build;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in: the most recently made one that still lives, unless set.
    static World* Current() { return sCurrent; }
    static void SetCurrent(World* rWorld) { sCurrent = rWorld; }

    // ---- objects -------------------------------------------------------------------------
    // A new object, active unless rActive is false, at the root or as last child of rParent.
    SceneObject* CreateObject(std::string rName, Transform* rParent = nullptr, bool rActive = true);
    // Destroys at the end of this frame (or of the first frame at least rDelay seconds later).
    // Children go with their parent. Asking twice is harmless.
    void Destroy(SceneObject* rObject, float rDelay = 0.f);
    void Destroy(Component* rComponent, float rDelay = 0.f);
    // Marks the root of rObject's hierarchy to survive scene loads.
    void DontDestroyOnLoad(SceneObject* rObject);
    const std::vector<SceneObject*>& RootObjects() const { return mRoots; }
    size_t ObjectCount() const { return mObjects.size(); }

    // First active object with this name, or with this path from a root ("Canvas/Panel").
    SceneObject* FindObject(std::string_view rNameOrPath) const;
    // First component of type T on an active object (enabled when a behaviour), in creation order.
    template <class T>
    T* FindFirstOfType() const;
    template <class T>
    void FindAllOfType(std::vector<T*>& rOut, bool rIncludeInactive = false) const;

    // ---- running lists -------------------------------------------------------------------
    // The kinds the engine visits every frame (renderers, lights, cameras, labels, particle
    // systems) keep themselves on a list of their kind while they run: Enlist(this) in
    // OnEnabled, Delist(this) in OnDisabled. A frame then walks those lists, not every object.
    // In the order they joined; joining twice is harmless.
    template <class T>
    void Enlist(T* rComponent);
    template <class T>
    void Delist(T* rComponent);
    template <class T>
    const std::vector<T*>& Enlisted() const;

    // ---- scenes --------------------------------------------------------------------------
    void RegisterScene(std::string rName, SceneBuilder rBuilder);
    void SetSceneSource(SceneSource rSource) { mSceneSource = std::move(rSource); }
    bool HasScene(std::string_view rName) const;
    // Asks for a scene load, carried out after this frame's updates and destructions. Every object
    // not marked to survive scene loads is destroyed, then the scene is built. An unknown name is
    // reported and ignored.
    void LoadScene(std::string rName);
    // Loads a scene right away, outside a frame (start-up and tests).
    bool LoadSceneNow(std::string_view rName);
    const std::string& ActiveSceneName() const { return mActiveScene; }
    int SceneLoadCount() const { return mSceneLoads; }

    // ---- time ----------------------------------------------------------------------------
    TimeState& Time() { return mTime; }
    const TimeState& Time() const { return mTime; }

    // One frame of rDeltaTime seconds.
    void Step(float rDeltaTime);
    void RunFrames(int rCount, float rDeltaTime = 1.f / 60.f);
    // Frames of rDeltaTime until at least rSeconds of frame time have passed.
    void RunSeconds(float rSeconds, float rDeltaTime = 1.f / 60.f);
    // Set by a handler (e.g. a window close) to ask the main loop to end.
    void RequestQuit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }

    // ---- the display -----------------------------------------------------------------------
    // The screen's pixel size, game area and canvas scale: the one copy, read by input, the UI,
    // the camera and the renderer. The default until a platform publishes one.
    const Display& GetDisplay() const { return mDisplay; }
    // Published by the platform when the window opens and when its drawable changes. A change
    // reaches every module's OnDisplayChanged once; the same value again changes nothing.
    void SetDisplay(const Display& rDisplay);

    // ---- modules -------------------------------------------------------------------------
    // A module added hears the current display at once (OnDisplayChanged).
    template <class M, class... A>
    M* AddModule(A&&... rArgs);
    template <class M>
    M* GetModule() const;

    // ---- debug lines, recorded per frame --------------------------------------------------
    // Kept for rDuration seconds (0: until the end of the next rendered frame).
    void AddDebugLine(Vec3 rFrom, Vec3 rTo, Color rColor, float rDuration = 0.f);
    const std::vector<DebugLine>& DebugLines() const { return mDebugLines.Lines(); }

    // ---- internal, used by SceneObject / Behaviour ------------------------------------------
    void RegisterBehaviour(Behaviour* rBehaviour, uint32_t rHooks);
    // Recomputes active-in-hierarchy for rObject and below, running creation/enable/disable calls.
    void RefreshActive(SceneObject* rObject);
    // Brings one component's created/running state in line with its object and enable flag.
    void ApplyComponentState(Component* rComponent);
    uint64_t AddRoutine(Behaviour* rOwner, Routine::Handle rHandle);
    void StopRoutine(Behaviour* rOwner, uint64_t rId);
    void StopAllRoutines(Behaviour* rOwner);
    void QueueStart(Behaviour* rBehaviour);
    void OnRootsChanged(SceneObject* rObject, bool rIsRoot);
    std::vector<SceneObject*>& MutableRoots() { return mRoots; }

private:
    struct PendingDestroy {
        Handle target;
        bool isObject;
        double at;
    };
    struct RoutineRecord {
        Routine::Handle handle;
        Handle owner;
        uint64_t id;
    };

    void RunPendingStarts();
    // Puts a behaviour into (or takes it out of) the step lists of the hooks it overrides.
    void SetTicking(Behaviour* rBehaviour, bool rTicking);
    void CompactStepLists();
    void ResumeRoutines();
    void CarryOutDestructions(bool rAll);
    void DestroyNow(SceneObject* rObject);
    void DestroyComponentNow(Component* rComponent);
    void CollectSubtree(SceneObject* rObject, std::vector<SceneObject*>& rOut);
    void ReleaseDead();
    void DoSceneLoad(const std::string& rName);

    static World* sCurrent;
    World* mPreviousCurrent = nullptr;

    std::vector<std::unique_ptr<SceneObject>> mObjects;  // creation order
    std::vector<SceneObject*> mRoots;                    // root sibling order
    // Only ticking behaviours stand here, so a frame step is a plain walk; a slot left by one that
    // stopped is nullptr until the end of the frame closes the gaps.
    std::vector<Behaviour*> mStepLists[kStepListCount];  // by StepList
    bool mStepListHoles = false;
    uint32_t mCompactEpoch = 1;
    std::vector<Behaviour*> mPendingStarts, mStartScratch;
    std::vector<RoutineRecord> mRoutines;
    uint64_t mNextRoutineId = 1;
    std::vector<PendingDestroy> mDestroyQueue;
    std::vector<SceneObject*> mDeadObjects;
    std::vector<Component*> mDeadComponents;
    std::vector<SceneObject*> mSubtreeScratch;

    struct EnlistedBase {
        virtual ~EnlistedBase() = default;
    };
    template <class T>
    struct EnlistedOf final : EnlistedBase {
        std::vector<T*> items;
    };
    static uint32_t NextEnlistedKind();
    template <class T>
    static uint32_t EnlistedKind() {
        static const uint32_t sKind = NextEnlistedKind();
        return sKind;
    }
    std::vector<std::unique_ptr<EnlistedBase>> mEnlisted;  // by EnlistedKind<T>()

    std::vector<std::unique_ptr<WorldModule>> mModules;
    std::unordered_map<std::type_index, WorldModule*> mModuleByType;

    std::unordered_map<std::string, SceneBuilder> mScenes;
    SceneSource mSceneSource;
    std::string mPendingScene;
    bool mHasPendingScene = false;
    std::string mActiveScene;
    int mSceneLoads = 0;

    DebugLineRecorder mDebugLines;

    TimeState mTime;
    Display mDisplay;
    bool mQuitRequested = false;
    bool mTearingDown = false;
};

// Static access to the current world's time, for game code.
struct Time {
    static float DeltaTime();  // the fixed step while in a fixed step, else the frame step
    static float FixedDeltaTime();
    static float GameTime();
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rFps);
    // Frames a second for what goes on moving by itself once nobody touches the game (see
    // TimeState::ambientFrameRate); 0: the target rate.
    static void SetAmbientFrameRate(int rFps);
    static float TimeScale();
    // 0 stops game time (tweens, timed sequences, fixed steps, every frame step's time) while the
    // frames and the UI's pointer events go on: a pause.
    static void SetTimeScale(float rScale);
};

// ---- templates --------------------------------------------------------------------------------

template <class T>
T* World::FindFirstOfType() const {
    for (auto& o : mObjects) {
        if (o->mDead || !o->mActiveInHierarchy) continue;
        for (auto& c : o->mComponents) {
            if (c->mDead) continue;
            if (auto* p = ComponentCast<T>(c.get())) {
                if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->IsEnabled()) continue;
                return p;
            }
        }
    }
    return nullptr;
}

template <class T>
void World::FindAllOfType(std::vector<T*>& rOut, bool rIncludeInactive) const {
    for (auto& o : mObjects) {
        if (o->mDead || (!rIncludeInactive && !o->mActiveInHierarchy)) continue;
        for (auto& c : o->mComponents)
            if (!c->mDead)
                if (auto* p = ComponentCast<T>(c.get())) rOut.push_back(p);
    }
}

template <class T>
void World::Enlist(T* rComponent) {
    const uint32_t kind = EnlistedKind<T>();
    if (mEnlisted.size() <= kind) mEnlisted.resize(kind + 1);
    if (!mEnlisted[kind]) mEnlisted[kind] = std::make_unique<EnlistedOf<T>>();
    auto& items = static_cast<EnlistedOf<T>&>(*mEnlisted[kind]).items;
    if (std::find(items.rbegin(), items.rend(), rComponent) == items.rend()) items.push_back(rComponent);
}

template <class T>
void World::Delist(T* rComponent) {
    const uint32_t kind = EnlistedKind<T>();
    if (kind >= mEnlisted.size() || !mEnlisted[kind]) return;
    auto& items = static_cast<EnlistedOf<T>&>(*mEnlisted[kind]).items;
    // From the back: what joined last tends to leave first (pooled effects, popups).
    auto it = std::find(items.rbegin(), items.rend(), rComponent);
    if (it != items.rend()) items.erase(std::next(it).base());
}

template <class T>
const std::vector<T*>& World::Enlisted() const {
    static const std::vector<T*> sNone;
    const uint32_t kind = EnlistedKind<T>();
    if (kind >= mEnlisted.size() || !mEnlisted[kind]) return sNone;
    return static_cast<const EnlistedOf<T>&>(*mEnlisted[kind]).items;
}

template <class M, class... A>
M* World::AddModule(A&&... rArgs) {
    auto m = std::make_unique<M>(std::forward<A>(rArgs)...);
    M* raw = m.get();
    mModuleByType[typeid(M)] = raw;
    mModules.push_back(std::move(m));
    raw->OnDisplayChanged(*this, mDisplay);
    return raw;
}

template <class M>
M* World::GetModule() const {
    auto it = mModuleByType.find(typeid(M));
    return it == mModuleByType.end() ? nullptr : static_cast<M*>(it->second);
}

}  // namespace Engine
