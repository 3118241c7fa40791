/*
 * Owns the scene objects of a world and drives them frame by frame. Step fixes the order: modules
 * begin the frame, queued starts run, then fixed steps, updates, routines, late updates,
 * destructions, a pending scene load and rendering. Switching objects on or off flows through
 * RefreshActive and ApplyComponentState, which create behaviours, queue their starts and put them
 * on the step lists. Destruction has two stages: targets are marked dead and their handles
 * released, and ReleaseDead frees the memory later. The static time calls read whichever world
 * sCurrent names.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

namespace Engine {

World* World::sCurrent = nullptr;

namespace {
// Shared by all worlds in the process, so objects of two worlds do not get the same id.
int gNextInstanceId = 1;
// Slack for rounding in summed frame times: something due at 1.0 already counts as due at
// 0.999995.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// Worlds nest: the newest becomes current and remembers the one before it, which the destructor
// puts back.
World::World() : mPreviousCurrent(sCurrent) { sCurrent = this; }

World::~World() {
    mTearingDown = true;
    World* saved = sCurrent;
    sCurrent = this;  // destruction calls may read time or the world
    // Objects first: their destruction calls may still talk to modules (physics, audio).
    while (!mRoots.empty()) {
        // Destruction calls may change mRoots, so a copy is walked. Objects they create as new
        // roots are caught by the next round of the outer loop.
        std::vector<SceneObject*> roots = mRoots;
        for (SceneObject* r : roots)
            if (!r->mDead) DestroyNow(r);
        ReleaseDead();
    }
    for (auto& r : mRoutines)
        if (r.handle) r.handle.destroy();
    mRoutines.clear();
    mObjects.clear();
    mModules.clear();
    // If this world was the current one, the world before it returns; otherwise the other world
    // that was current stays so.
    sCurrent = saved == this ? mPreviousCurrent : saved;
}

uint32_t World::NextEnlistedKind() {
    static std::atomic<uint32_t> sNext{0};
    return sNext.fetch_add(1, std::memory_order_relaxed);
}

// ---- objects -----------------------------------------------------------------------------------

SceneObject* World::CreateObject(std::string rName, Transform* rParent, bool rActive) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject());
    SceneObject* o = obj.get();
    o->mName = std::move(rName);
    o->mWorld = this;
    o->mActiveSelf = rActive;
    o->mInstanceId = gNextInstanceId++;
    o->mHandle = HandleTable::Acquire(o);
    mObjects.push_back(std::move(obj));

    // The Transform is made by hand as the first component. Marking it created keeps
    // ApplyComponentState from calling OnCreate on it, and DestroyNow likewise leaves out its
    // OnDestroyed.
    auto t = std::unique_ptr<Transform>(new Transform());
    o->mTransform = t.get();
    t->mType = &TypeOf<Transform>();
    t->mObject = o;
    t->mHandle = HandleTable::Acquire(t.get());
    t->mCreated = true;
    o->mComponents.push_back(std::move(t));

    // A dead parent is treated as no parent, so the new object becomes a root.
    if (rParent && !rParent->GetObject()->mDead) {
        o->mTransform->mParent = rParent;
        rParent->mChildren.push_back(o->mTransform);
    } else {
        mRoots.push_back(o);
    }
    // Must come after the linking above, because the active state is worked out from the parent.
    RefreshActive(o);
    return o;
}

// Pushes a change of active state down the tree. An object is active when its own flag is set and
// its parent is active; a root needs only its own flag.
void World::RefreshActive(SceneObject* rObject) {
    if (rObject->mDead) return;
    Transform* parent = rObject->mTransform->mParent;
    bool parentActive = parent ? parent->mObject->mActiveInHierarchy : true;
    bool now = parentActive && rObject->mActiveSelf;
    // Stops the walk where nothing changes, since children depend only on this result. Activating
    // a parent therefore leaves a child that is switched off, and all below it, untouched.
    if (now == rObject->mActiveInHierarchy) return;
    rObject->mActiveInHierarchy = now;
    // Index loops: a call may add components or children while we walk.
    for (size_t i = 0; i < rObject->mComponents.size(); ++i) ApplyComponentState(rObject->mComponents[i].get());
    auto& children = rObject->mTransform->mChildren;
    for (size_t i = 0; i < children.size(); ++i) RefreshActive(children[i]->mObject);
}

// Brings a component in line with its object's state. OnCreate runs once, the first time the
// object is active, even for a disabled behaviour; OnEnabled and OnDisabled then follow each
// change of mRunning.
void World::ApplyComponentState(Component* rComponent) {
    Component* c = rComponent;
    SceneObject* o = c->mObject;
    if (c->mDead) return;
    if (o->mActiveInHierarchy && !c->mCreated) {
        c->mCreated = true;
        c->OnCreate();
        // OnCreate may have led to this component's own destruction.
        if (c->mDead) return;
    }
    auto* b = ComponentCast<Behaviour>(c);
    if (!b) return;
    bool want = b->mCreated && o->mActiveInHierarchy && b->mEnabled;
    if (want == b->mRunning) return;
    // Set before the calls below, so that a nested change made from OnEnabled or OnDisabled
    // compares against the new state.
    b->mRunning = want;
    // A behaviour that has not started yet stays off the step lists; RunPendingStarts adds it just
    // before OnStart.
    SetTicking(b, want && b->mStarted);
    if (want) {
        if (!b->mStarted) QueueStart(b);
        b->OnEnabled();
    } else {
        b->OnDisabled();
    }
}

void World::RegisterBehaviour(Behaviour* rBehaviour, uint32_t rHooks) {
    // The hooks are kept on the component; it joins the step lists when it starts ticking.
    rBehaviour->mHooks = rHooks;
}

// Adds a behaviour to, or takes it off, the list of each hook it overrides: bit k of mHooks stands
// for list k. A slot of -1 means it is not on that list.
void World::SetTicking(Behaviour* rBehaviour, bool rTicking) {
    Behaviour* b = rBehaviour;
    if (b->mTicking == rTicking) return;
    b->mTicking = rTicking;
    for (int k = 0; k < kStepListCount; ++k) {
        if (!(b->mHooks & (1u << k))) continue;
        int32_t& slot = b->mStepSlot[k];
        auto& list = mStepLists[k];
        if (rTicking && slot < 0) {
            // A behaviour switched off and on again before the next compaction gets its old place
            // back, which keeps the call order. With A, B, C listed, B returns to slot 1; after a
            // compaction the old index means nothing and B goes to the end.
            int32_t old = b->mVacatedSlot[k];
            if (b->mVacatedEpoch == mCompactEpoch && old >= 0 && size_t(old) < list.size() && !list[size_t(old)]) {
                slot = old;
                list[size_t(old)] = b;
            } else {
                slot = int32_t(list.size());
                list.push_back(b);
            }
        } else if (!rTicking && slot >= 0) {
            // The entry is blanked, not erased, because Step may be walking this list by index and
            // an erase would make it skip the next behaviour.
            list[size_t(slot)] = nullptr;
            b->mVacatedSlot[k] = slot;
            b->mVacatedEpoch = mCompactEpoch;
            slot = -1;
            mStepListHoles = true;
        }
    }
}

// Closes the holes and renumbers the slots: A, null, C becomes A, C and C's slot goes from 2 to 1.
// Must not run while a step list is being walked, which is why Step calls it between phases.
void World::CompactStepLists() {
    if (!mStepListHoles) return;
    mStepListHoles = false;
    ++mCompactEpoch;  // every remembered vacated slot is stale from here on
    for (int k = 0; k < kStepListCount; ++k) {
        auto& list = mStepLists[k];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->mStepSlot[k] = int32_t(i);
    }
}

void World::QueueStart(Behaviour* rBehaviour) {
    // Toggling a behaviour several times before its start still queues it once.
    if (rBehaviour->mPendingStart) return;
    rBehaviour->mPendingStart = true;
    mPendingStarts.push_back(rBehaviour);
}

// Changes nothing when the list already agrees, so repeated notices neither duplicate a root nor
// fail.
void World::OnRootsChanged(SceneObject* rObject, bool rIsRoot) {
    auto it = std::find(mRoots.begin(), mRoots.end(), rObject);
    if (rIsRoot && it == mRoots.end()) mRoots.push_back(rObject);
    if (!rIsRoot && it != mRoots.end()) mRoots.erase(it);
}

// Only queues the request; the work is done in CarryOutDestructions. The queue holds a handle, not
// a pointer, so a target that dies earlier by another route simply no longer resolves. A negative
// delay counts as zero.
void World::Destroy(SceneObject* rObject, float rDelay) {
    if (!rObject || rObject->mDead) return;
    // A delayed request does not set the mark, since the object goes on living normally until its
    // time comes.
    if (rDelay <= 0.f) rObject->mDestroyRequested = true;
    mDestroyQueue.push_back({rObject->mHandle, true, mTime.time + double(std::max(rDelay, 0.f))});
}

void World::Destroy(Component* rComponent, float rDelay) {
    if (!rComponent || rComponent->mDead) return;
    // Other code reads mObject->mTransform without checking it, so an object must keep its
    // Transform for life.
    if (rComponent == rComponent->mObject->mTransform) {
        Log::Error("Destroy: a Transform cannot be removed from its object; destroy the object instead");
        return;
    }
    if (rDelay <= 0.f) rComponent->mDestroyRequested = true;
    mDestroyQueue.push_back({rComponent->mHandle, false, mTime.time + double(std::max(rDelay, 0.f))});
}

void World::DontDestroyOnLoad(SceneObject* rObject) {
    if (!rObject || rObject->mDead) return;
    // The mark goes on the root because DoSceneLoad looks only at roots. Keeping one child
    // therefore keeps its whole tree.
    rObject->mTransform->GetRoot()->mObject->mDontDestroyOnLoad = true;
}

SceneObject* World::FindObject(std::string_view rNameOrPath) const {
    // For "A/B/C" each active root named A is asked to find "B/C", and the first active hit wins.
    // A name without a slash is matched against all active objects in creation order.
    size_t slash = rNameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = rNameOrPath.substr(0, slash);
        for (SceneObject* r : mRoots)
            if (!r->mDead && r->mActiveInHierarchy && r->mName == rootName)
                if (SceneObject* o = r->Find(rNameOrPath.substr(slash + 1)); o && o->mActiveInHierarchy) return o;
        return nullptr;
    }
    for (auto& o : mObjects)
        if (!o->mDead && o->mActiveInHierarchy && o->mName == rNameOrPath) return o.get();
    return nullptr;
}

void World::CollectSubtree(SceneObject* rObject, std::vector<SceneObject*>& rOut) {
    rOut.push_back(rObject);
    for (Transform* c : rObject->mTransform->mChildren) CollectSubtree(c->mObject, rOut);
}

void World::DestroyNow(SceneObject* rObject) {
    if (rObject->mDead) return;
    // The subtree is collected up front, parents before children, so that the passes below do not
    // depend on child lists that the calls may alter.
    std::vector<SceneObject*> subtree;
    CollectSubtree(rObject, subtree);
    for (SceneObject* o : subtree) o->mDestroyRequested = true;
    // Disable calls first, for the whole subtree, then destruction calls: a destruction call can
    // still find its siblings alive but no longer running.
    for (SceneObject* o : subtree)
        for (size_t i = 0; i < o->mComponents.size(); ++i) {
            auto* b = ComponentCast<Behaviour>(o->mComponents[i].get());
            if (b && b->mRunning && !b->mDead) {
                b->mRunning = false;
                SetTicking(b, false);
                b->OnDisabled();
            }
        }
    for (SceneObject* o : subtree)
        for (size_t i = 0; i < o->mComponents.size(); ++i) {
            Component* c = o->mComponents[i].get();
            if (c->mDead) continue;
            // OnDestroyed pairs with OnCreate: a component whose object was never active gets
            // neither.
            if (c->mCreated && c != o->mTransform) c->OnDestroyed();
        }
    // Handles are released only after all the calls above, so references within the subtree still
    // resolve while OnDestroyed runs. The memory itself stays until ReleaseDead.
    for (SceneObject* o : subtree) {
        for (auto& c : o->mComponents) {
            if (c->mDead) continue;
            c->mDead = true;
            HandleTable::Release(c->mHandle);
        }
        o->mDead = true;
        o->mActiveInHierarchy = false;
        HandleTable::Release(o->mHandle);
        mDeadObjects.push_back(o);
    }
    // Take the subtree out of the hierarchy. Dead roots leave the root list in ReleaseDead, in
    // one pass, so unloading a scene of many roots stays linear.
    Transform* t = rObject->mTransform;
    if (t->mParent) t->Detach();
}

// The same order as DestroyNow for a single component: stop, OnDisabled, OnDestroyed, then mark
// dead and release the handle. Its object keeps the memory until ReleaseDead.
void World::DestroyComponentNow(Component* rComponent) {
    Component* c = rComponent;
    if (c->mDead) return;
    if (auto* b = ComponentCast<Behaviour>(c); b && b->mRunning) {
        b->mRunning = false;
        SetTicking(b, false);
        b->OnDisabled();
    }
    if (c->mCreated) c->OnDestroyed();
    c->mDead = true;
    HandleTable::Release(c->mHandle);
    mDeadComponents.push_back(c);
}

void World::CarryOutDestructions(bool rAll) {
    // A destruction call may ask for more destructions; keep going until none is due.
    bool any = true;
    while (any) {
        any = false;
        for (size_t i = 0; i < mDestroyQueue.size();) {
            // Copied because the calls below may add to the queue and move its storage.
            PendingDestroy d = mDestroyQueue[i];
            if (!rAll && d.at > mTime.time + kTimeEpsilon) {
                ++i;
                continue;
            }
            // The last entry fills the gap and i stays put so that it is examined next. Requests
            // due together are therefore not always carried out in the order they were made.
            mDestroyQueue[i] = mDestroyQueue.back();
            mDestroyQueue.pop_back();
            void* target = HandleTable::Resolve(d.target);
            // Already destroyed, for instance by a second request or along with its parent. It
            // does not count as work, so it causes no further round.
            if (!target) continue;
            any = true;
            if (d.isObject)
                DestroyNow(static_cast<SceneObject*>(target));
            else
                DestroyComponentNow(static_cast<Component*>(target));
        }
    }
    ReleaseDead();
}

// Frees what was marked dead. Lists that point at dead behaviours are cleaned first, then
// components, and objects last, because removing a component goes through its object's list.
void World::ReleaseDead() {
    if (mDeadObjects.empty() && mDeadComponents.empty()) return;
    // Dead behaviours already left the step lists when they stopped running.
    std::erase_if(mPendingStarts, [](Behaviour* b) { return b->mDead; });
    // A routine whose owner no longer resolves can never be resumed, so its coroutine frame is
    // destroyed here.
    for (auto& r : mRoutines)
        if (r.handle && !HandleTable::Resolve(r.owner)) {
            r.handle.destroy();
            r.handle = {};
        }
    std::erase_if(mRoutines, [](const RoutineRecord& r) { return !r.handle; });
    for (Component* c : mDeadComponents) {
        auto& list = c->mObject->mComponents;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    mDeadComponents.clear();
    if (!mDeadObjects.empty()) {
        std::erase_if(mRoots, [](SceneObject* o) { return o->mDead; });
        std::erase_if(mObjects, [](const std::unique_ptr<SceneObject>& o) { return o->mDead; });
        mDeadObjects.clear();
    }
}

// ---- routines ----------------------------------------------------------------------------------

uint64_t World::AddRoutine(Behaviour* rOwner, Routine::Handle rHandle) {
    uint64_t id = mNextRoutineId++;
    World* saved = sCurrent;
    sCurrent = this;
    // The first stretch runs inside this call, with this world current so that time reads work. A
    // routine that ends without waiting is never stored, and its id then matches nothing in
    // StopRoutine.
    rHandle.resume();  // run to the first wait
    sCurrent = saved;
    if (rHandle.done()) {
        rHandle.destroy();
        return id;
    }
    mRoutines.push_back({rHandle, rOwner->GetHandle(), id});
    return id;
}

void World::StopRoutine(Behaviour* rOwner, uint64_t rId) {
    // Only the owner is cleared, because the routine may be stopping itself and a coroutine must
    // not be destroyed while it runs.
    for (auto& r : mRoutines)
        if (r.id == rId && r.owner == rOwner->GetHandle()) r.owner = {};  // dropped at the next sweep
}

void World::StopAllRoutines(Behaviour* rOwner) {
    for (auto& r : mRoutines)
        if (r.owner == rOwner->GetHandle()) r.owner = {};
}

void World::ResumeRoutines() {
    // The count is taken once, so routines started during this pass are first considered in the
    // next frame.
    const size_t n = mRoutines.size();
    bool anyEnded = false;
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = mRoutines[i];
        if (!r.handle) continue;
        if (!HandleTable::Resolve(r.owner)) {
            r.handle.destroy();
            r.handle = {};
            anyEnded = true;
            continue;
        }
        auto& p = r.handle.promise();
        // Both conditions must hold: the frame count has reached wakeFrame and the time has
        // reached wakeTime, within the epsilon.
        if (mTime.frameCount < p.wakeFrame || mTime.time + kTimeEpsilon < p.wakeTime) continue;
        Routine::Handle h = r.handle;
        h.resume();  // may start routines: mRoutines can grow, so re-index afterwards
        RoutineRecord& after = mRoutines[i];
        // The routine may have finished, been stopped or lost its owner while it ran. It is now
        // suspended, so destroying it is allowed.
        if (h.done() || !HandleTable::Resolve(after.owner)) {
            h.destroy();
            after.handle = {};
            anyEnded = true;
        }
    }
    if (anyEnded) std::erase_if(mRoutines, [](const RoutineRecord& r) { return !r.handle; });
}

// ---- the frame ---------------------------------------------------------------------------------

void World::RunPendingStarts() {
    if (mPendingStarts.empty()) return;
    // The swap leaves an empty queue for behaviours enabled from within OnStart; those wait for
    // the next call of this method.
    mStartScratch.swap(mPendingStarts);
    for (size_t i = 0; i < mStartScratch.size(); ++i) {
        Behaviour* b = mStartScratch[i];
        b->mPendingStart = false;
        if (b->mDead || b->mStarted) continue;
        if (!b->mRunning) continue;  // disabled again before its turn: queued anew when re-enabled
        b->mStarted = true;
        // Listed before OnStart on purpose: if OnStart disables the behaviour, that takes it off
        // the lists again. Listing it afterwards would leave a disabled behaviour ticking.
        SetTicking(b, true);
        b->OnStart();
    }
    mStartScratch.clear();
}

void World::SetDisplay(const Display& rDisplay) {
    Display d = rDisplay;
    // Sizes are at least 1, and the framebuffer is never smaller than the window: width 800 with
    // framebuffer width 0 becomes 800 for both. Modules hear of it only when the adjusted values
    // differ from the present ones.
    d.width = std::max(1, d.width);
    d.height = std::max(1, d.height);
    d.framebufferWidth = std::max(d.width, d.framebufferWidth);
    d.framebufferHeight = std::max(d.height, d.framebufferHeight);
    if (d == mDisplay) return;
    mDisplay = d;
    for (auto& m : mModules) m->OnDisplayChanged(*this, mDisplay);
}

void World::Step(float rDeltaTime) {
    World* saved = sCurrent;
    sCurrent = this;

    // Lines that lived their frame go now.
    mDebugLines.BeginFrame(mTime.time);

    const float dt = mTime.BeginFrame(rDeltaTime);

    // 1. input
    for (auto& m : mModules) m->OnFrameBegin(*this, dt);

    // 2. fixed steps
    RunPendingStarts();
    mTime.fixedAccumulator += double(dt);
    const double fixedDt = double(mTime.fixedDeltaTime);
    while (mTime.TakeFixedStep(fixedDt)) {
        // While this is set, Time::DeltaTime returns the fixed step, so the same code works in
        // both kinds of step.
        mTime.inFixedStep = true;
        // Repeated for each fixed step, so that behaviours enabled during one step have started
        // before the next.
        RunPendingStarts();
        // The length is read once, so behaviours appended during the walk wait for the next pass.
        // The list is indexed afresh each time because an append may move its storage, and null
        // entries are behaviours that stopped.
        for (size_t i = 0, n = mStepLists[kStepFixedUpdate].size(); i < n; ++i)
            if (Behaviour* b = mStepLists[kStepFixedUpdate][i]) b->OnFixedUpdate();
        for (auto& m : mModules) m->OnFixedStep(*this, mTime.fixedDeltaTime);
        mTime.inFixedStep = false;
    }

    // 3. frame steps
    RunPendingStarts();
    for (size_t i = 0, n = mStepLists[kStepUpdate].size(); i < n; ++i)
        if (Behaviour* b = mStepLists[kStepUpdate][i]) b->OnUpdate();

    // 4. timed sequences, 5. tweens
    ResumeRoutines();
    for (auto& m : mModules) m->OnAfterSequences(*this, dt);

    // 6. after-frame steps
    for (size_t i = 0, n = mStepLists[kStepLateUpdate].size(); i < n; ++i)
        if (Behaviour* b = mStepLists[kStepLateUpdate][i]) b->OnLateUpdate();
    for (auto& m : mModules) m->OnAfterLateUpdate(*this);

    // 7. destructions, 8. scene load and the first activations of what it made
    CarryOutDestructions(false);
    // No step list is being walked at this point, so slots may change.
    CompactStepLists();
    if (mHasPendingScene) {
        // Flag and name are cleared before loading, so a LoadScene call made while the new scene
        // is built survives and is served in the next frame.
        mHasPendingScene = false;
        std::string name;
        name.swap(mPendingScene);
        DoSceneLoad(name);
        // Gives the new scene's behaviours their OnStart before the frame is rendered.
        RunPendingStarts();
    }

    // 9. render
    mDebugLines.BeforeRender();
    for (auto& m : mModules) m->OnRender(*this);

    sCurrent = saved == nullptr ? this : saved;
}

void World::RunFrames(int rCount, float rDeltaTime) {
    for (int i = 0; i < rCount && !mQuitRequested; ++i) Step(rDeltaTime);
}

void World::RunSeconds(float rSeconds, float rDeltaTime) {
    // Real seconds: while time is paused (time scale 0) the frames still run and the call ends.
    double end = double(rSeconds) - kTimeEpsilon, ran = 0;
    // The epsilon taken off the end keeps rounding in the sum from costing an extra frame.
    while (ran < end && !mQuitRequested) {
        Step(rDeltaTime);
        ran += double(mTime.CountedRealDelta(rDeltaTime));
        // A zero or negative step might never reach the end, so it runs one frame and stops.
        if (rDeltaTime <= 0.f) break;
    }
}

void World::AddDebugLine(Vec3 rFrom, Vec3 rTo, Color rColor, float rDuration) {
    mDebugLines.Add({rFrom, rTo, rColor}, rDuration, mTime.time);
}

// ---- scenes ------------------------------------------------------------------------------------

void World::RegisterScene(std::string rName, SceneBuilder rBuilder) { mScenes[std::move(rName)] = std::move(rBuilder); }

bool World::HasScene(std::string_view rName) const {
    if (mScenes.count(std::string(rName))) return true;
    return mSceneSource.exists && mSceneSource.exists(rName);
}

void World::LoadScene(std::string rName) {
    if (!HasScene(rName)) {
        Log::ErrorFormat("Scene '{}' couldn't be loaded: no scene of that name", rName);
        return;
    }
    // The load waits for the end of a Step. A later request replaces an earlier one, while an
    // unknown name leaves the earlier one standing.
    mPendingScene = std::move(rName);
    mHasPendingScene = true;
}

// Loads at once instead of at the end of the frame. True means the name was known; a build that
// fails is only logged by DoSceneLoad.
bool World::LoadSceneNow(std::string_view rName) {
    if (!HasScene(rName)) {
        Log::ErrorFormat("Scene '{}' couldn't be loaded: no scene of that name", rName);
        return false;
    }
    World* saved = sCurrent;
    sCurrent = this;
    DoSceneLoad(std::string(rName));
    sCurrent = saved == nullptr ? this : saved;
    return true;
}

// Modules are told first, while the old objects still exist. Then the roots not marked to survive
// are destroyed and freed before the new scene is built.
void World::DoSceneLoad(const std::string& rName) {
    for (auto& m : mModules) m->OnSceneUnloading(*this);
    std::vector<SceneObject*> roots = mRoots;
    for (SceneObject* r : roots)
        if (!r->mDead && !r->mDontDestroyOnLoad) DestroyNow(r);
    CarryOutDestructions(false);
    // Set before the builder runs, so the new name is already in place while the scene is being
    // made.
    mActiveScene = rName;
    ++mSceneLoads;
    bool ok;
    // A registered builder takes precedence over mSceneSource when both know the name.
    if (auto it = mScenes.find(rName); it != mScenes.end())
        ok = it->second(*this);
    else
        ok = mSceneSource.build && mSceneSource.build(*this, rName);
    if (!ok) Log::ErrorFormat("Scene '{}' failed to build; the world holds only what survived the load", rName);
    for (auto& m : mModules) m->OnSceneLoaded(*this);
}

// ---- static time access ------------------------------------------------------------------------

const Display& Display::Current() {
    // Used when no world is current, so callers always receive a valid reference.
    static const Display sDefault;
    const World* w = World::Current();
    return w ? w->GetDisplay() : sDefault;
}

float Time::DeltaTime() {
    const TimeState& t = World::Current()->Time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
// These accessors go straight to the current world and need one to exist; the ambient rate and
// time scale calls below check for it.
float Time::FixedDeltaTime() { return World::Current()->Time().fixedDeltaTime; }
float Time::GameTime() { return float(World::Current()->Time().time); }
int64_t Time::FrameCount() { return World::Current()->Time().frameCount; }
int Time::TargetFrameRate() { return World::Current()->Time().targetFrameRate; }
void Time::SetTargetFrameRate(int rFps) { World::Current()->Time().targetFrameRate = rFps; }
void Time::SetAmbientFrameRate(int rFps) {
    if (World* w = World::Current()) w->Time().ambientFrameRate = std::max(0, rFps);
}
// Without a world, time counts as running at normal speed.
float Time::TimeScale() { return World::Current() ? World::Current()->Time().timeScale : 1.f; }
void Time::SetTimeScale(float rScale) {
    // Negative scales become 0, which pauses time but never runs it backwards.
    if (World* w = World::Current()) w->Time().timeScale = std::max(0.f, rScale);
}

}  // namespace Engine
