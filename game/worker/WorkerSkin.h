// WorkerSkin: dresses a figure built from the worker's parts in a skin of "Data/SkinData": the
// shirt colour on "Torso", "ArmL" and "ArmR", the tie on "Tie", the trousers on "Hips", "LegL",
// "LegR", "ShinL" and "ShinR", the hair on "Hair", and the skin's accessory (glasses, cap,
// headphones, scarf, crown) built from primitives on "HeadPart". Only "_Color" changes (on every
// slot: the torso's collar and shirt alike), so the tired tint ("_Amount" on the torso's slot 1,
// the shirt) works on every skin.
//
// Put it on the figure's root: on its first frame it wears the stored selection
// (GameData::CurSelectSkinIndex), and WearSelectedEverywhere() re-dresses every running figure of
// a world, kept on the world's running list (the begin screen calls it when it opens, since the
// store returns there without a scene load).
// Dress() is the same look for any object tree, with no component. A skin index the list does not
// hold is worn as skin 0's look of the built-in defaults (today's white shirt and red tie).
// Depends on: engine/render (MeshRenderer), GameData, SkinData.
#pragma once

#include "engine/core/Engine.h"
#include "game/store/SkinAssetData.h"

namespace GameCore::Game {

class WorkerSkin : public Engine::Behaviour {
public:
    static constexpr const char* kAccessoryName = "SkinAccessory";

    // Wears skin rIndex of the list (or the default look when the list has none of that index).
    void Wear(int rIndex);
    void WearSelected();
    // The skin index worn last; -1 before the first.
    int WornIndex() const { return mWorn; }

    // Dresses every figure part under rFigure (itself included) in rLook.
    static void Dress(Engine::SceneObject* rFigure, const SkinAssetData& rLook);
    // Every running WorkerSkin of rWorld wears the stored selection again.
    static void WearSelectedEverywhere(Engine::World& rWorld);

    void OnStart() override { WearSelected(); }
    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Method("WearSelected", &WorkerSkin::WearSelected);
    }

private:
    int mWorn = -1;
};

}  // namespace GameCore::Game
