// WorldModule: how an engine subsystem (input, physics, tweens, rendering, audio) takes its place
// in the frame. A module overrides the phases it needs; World calls them in the frame order
// written in World::Step, modules of one phase in the order they were added.
#pragma once

namespace Engine {

class World;
struct Display;

class WorldModule {
public:
    virtual ~WorldModule() = default;
    // Start of the frame, before any fixed step: sample input.
    virtual void OnFrameBegin(World& rWorld, float rDeltaTime) { (void)rWorld, (void)rDeltaTime; }
    // After the behaviours' fixed steps of one fixed step: step physics, report triggers.
    virtual void OnFixedStep(World& rWorld, float rFixedDeltaTime) { (void)rWorld, (void)rFixedDeltaTime; }
    // After timed sequences were resumed: advance tweens.
    virtual void OnAfterSequences(World& rWorld, float rDeltaTime) { (void)rWorld, (void)rDeltaTime; }
    // After the after-frame steps, before destructions: e.g. UI layout, pointer events.
    virtual void OnAfterLateUpdate(World& rWorld) { (void)rWorld; }
    // After destructions and a requested scene load: draw and present.
    virtual void OnRender(World& rWorld) { (void)rWorld; }
    // Before the objects of a scene are unloaded by a scene load, and after the new one was built.
    virtual void OnSceneUnloading(World& rWorld) { (void)rWorld; }
    virtual void OnSceneLoaded(World& rWorld) { (void)rWorld; }
    // The world's display: once when the module joins the world, then once for every change the
    // platform publishes (never on a frame without one).
    virtual void OnDisplayChanged(World& rWorld, const Display& rDisplay) { (void)rWorld, (void)rDisplay; }
};

}  // namespace Engine
