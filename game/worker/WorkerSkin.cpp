/*
 * Recolours a figure by walking its object tree and matching object names to clothing parts, and
 * rebuilds the accessory under the head. Wear looks up a skin and hands it to Dress, which starts
 * the recursive walk in DressTree; that walk paints through Paint and adds geometry through
 * BuildAccessory and Piece. The component's own state is the index last worn. Enabled components
 * are enlisted with the world, which is how WearSelectedEverywhere finds them.
 */
#include "game/worker/WorkerSkin.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameData.h"
#include "game/store/SkinData.h"

#include <string_view>
#include <vector>

namespace GameCore::Game {

namespace {

enum class Part { None, Shirt, Tie, Trousers, Hair };

// The match is exact and case-sensitive. A renamed part falls through to None and keeps its
// colour, though its children are still visited.
Part PartOf(std::string_view rName) {
    if (rName == "Torso" || rName == "ArmL" || rName == "ArmR") return Part::Shirt;
    if (rName == "Tie") return Part::Tie;
    if (rName == "Hips" || rName == "LegL" || rName == "LegR" || rName == "ShinL" || rName == "ShinR")
        return Part::Trousers;
    if (rName == "Hair") return Part::Hair;
    return Part::None;
}

void Paint(Engine::SceneObject* rObject, Engine::Color rColor) {
    // An object without a MeshRenderer is left alone, so a bare pivot may carry a part name.
    if (auto* mr = rObject->GetComponent<Engine::MeshRenderer>())
        for (Engine::Material& m : mr->materials) m.SetColor("_Color", rColor);
}

// A piece of an accessory: a lit primitive at a place on the head.
void Piece(Engine::World& rWorld, Engine::Transform* rParent, Engine::PrimitiveType rShape, Engine::Vec3 rPos,
           Engine::Vec3 rSize, Engine::Color rColor, Engine::Vec3 rEuler = {0, 0, 0}) {
    Engine::SceneObject* o = rWorld.CreateObject("Piece", rParent);
    o->GetTransform()->SetLocalPosition(rPos);
    o->GetTransform()->SetLocalEulerAngles(rEuler);
    auto* mr = o->AddComponent<Engine::MeshRenderer>();
    mr->primitive = rShape;
    mr->size = rSize;
    mr->radius = 0.02f;
    mr->materials = {Engine::Material::Lit(rColor)};
}

// Builds the accessory under the head (centre of a 0.46 sphere, +z facing the camera).
void BuildAccessory(Engine::World& rWorld, Engine::Transform* rHead, const SkinAssetData& rLook) {
    using Engine::PrimitiveType;
    using Engine::Vec3;
    // Returning before the root is created leaves no empty accessory object on the head.
    if (rLook.accessory == ESkinAccessory::None) return;
    Engine::SceneObject* root = rWorld.CreateObject(WorkerSkin::kAccessoryName, rHead);
    root->SetLayer(rHead->GetObject()->GetLayer());
    Engine::Transform* t = root->GetTransform();
    const Engine::Color c = rLook.accessoryColor;
    switch (rLook.accessory) {
        case ESkinAccessory::Glasses:
            Piece(rWorld, t, PrimitiveType::Box, {-0.1f, 0.03f, 0.225f}, {0.14f, 0.1f, 0.03f}, c);
            Piece(rWorld, t, PrimitiveType::Box, {0.1f, 0.03f, 0.225f}, {0.14f, 0.1f, 0.03f}, c);
            // The lenses' inner edges are at x = -0.03 and 0.03, since 0.1 - 0.14 / 2 = 0.03. The
            // bridge is 0.08 wide, so it overlaps each lens by 0.01 and leaves no gap.
            Piece(rWorld, t, PrimitiveType::Box, {0.f, 0.05f, 0.23f}, {0.08f, 0.025f, 0.02f}, c);
            break;
        case ESkinAccessory::Cap:
            Piece(rWorld, t, PrimitiveType::RoundedBox, {0.f, 0.2f, 0.f}, {0.52f, 0.16f, 0.5f}, c);
            // The brim runs from z = 0.15 to 0.37, so it starts inside the cap, whose front is at
            // 0.25, and sticks out past it.
            Piece(rWorld, t, PrimitiveType::Box, {0.f, 0.14f, 0.26f}, {0.44f, 0.035f, 0.22f}, c);
            break;
        case ESkinAccessory::Headphones:
            Piece(rWorld, t, PrimitiveType::RoundedBox, {0.f, 0.25f, 0.f}, {0.54f, 0.07f, 0.1f}, c);
            // The quarter turn about z lays the 0.09 height along x, so the flat faces point at
            // the sides of the head.
            Piece(rWorld, t, PrimitiveType::Cylinder, {-0.255f, 0.02f, 0.f}, {0.17f, 0.09f, 0.17f}, c, {0, 0, 90});
            Piece(rWorld, t, PrimitiveType::Cylinder, {0.255f, 0.02f, 0.f}, {0.17f, 0.09f, 0.17f}, c, {0, 0, 90});
            break;
        case ESkinAccessory::Scarf:
            Piece(rWorld, t, PrimitiveType::Cylinder, {0.f, -0.23f, 0.f}, {0.44f, 0.11f, 0.36f}, c);
            Piece(rWorld, t, PrimitiveType::RoundedBox, {0.11f, -0.36f, 0.17f}, {0.11f, 0.26f, 0.05f}, c);
            break;
        case ESkinAccessory::Crown:
            Piece(rWorld, t, PrimitiveType::Cylinder, {0.f, 0.27f, 0.f}, {0.36f, 0.11f, 0.36f}, c);
            for (int k = 0; k < 5; ++k) {
                // Five points evenly spaced on a circle of radius 0.15, the angle in radians. For
                // k = 1, a is about 1.257, giving x = 0.143, z = 0.046 and a yaw of 72 degrees,
                // which turns the box to face outwards.
                const float a = float(k) * 6.2832f / 5.f;
                Piece(rWorld, t, PrimitiveType::Box, {0.15f * std::sin(a), 0.36f, 0.15f * std::cos(a)},
                      {0.06f, 0.09f, 0.06f}, c, {0, a * 57.2958f, 0});
            }
            break;
        case ESkinAccessory::None:
            break;
    }
}

void DressTree(Engine::World& rWorld, Engine::SceneObject* rObject, const SkinAssetData& rLook) {
    switch (PartOf(rObject->GetName())) {
        case Part::Shirt:
            Paint(rObject, rLook.shirt);
            break;
        case Part::Tie:
            Paint(rObject, rLook.tie);
            break;
        case Part::Trousers:
            Paint(rObject, rLook.trousers);
            break;
        case Part::Hair:
            Paint(rObject, rLook.hair);
            break;
        case Part::None:
            break;
    }
    Engine::Transform* t = rObject->GetTransform();
    // Copied because removing and building accessories changes the head's children. The new
    // accessory is not in the copy, so the walk below does not enter it.
    std::vector<Engine::Transform*> children(t->Children().begin(), t->Children().end());
    if (rObject->GetName() == "HeadPart") {
        // The old accessory goes first, found by name, so dressing twice does not stack two. This
        // also takes it off when the new skin has none.
        for (Engine::Transform* c : children)
            if (c->GetObject()->GetName() == WorkerSkin::kAccessoryName) rWorld.Destroy(c->GetObject());
        BuildAccessory(rWorld, t, rLook);
    }
    for (Engine::Transform* c : children)
        if (c->GetObject()->GetName() != WorkerSkin::kAccessoryName) DressTree(rWorld, c->GetObject(), rLook);
}

}  // namespace

// A null figure, or one outside a world, is left unchanged. Being static, this does not update
// mWorn.
void WorkerSkin::Dress(Engine::SceneObject* rFigure, const SkinAssetData& rLook) {
    if (!rFigure) return;
    Engine::World* world = rFigure->GetWorld();
    if (!world) return;
    DressTree(*world, rFigure, rLook);
}

void WorkerSkin::Wear(int rIndex) {
    SkinAssetData look;  // the defaults are today's look
    auto skins = SkinData::Load();
    // Both a list that failed to load and an unknown index leave the defaults in place.
    if (const SkinAssetData* found = skins ? skins->Find(rIndex) : nullptr) look = *found;
    Dress(GetObject(), look);
    // Records the index asked for, even when the default look was used instead.
    mWorn = rIndex;
}

void WorkerSkin::WearSelected() { Wear(Data::GameData::CurSelectSkinIndex()); }

void WorkerSkin::WearSelectedEverywhere(Engine::World& rWorld) {
    // Copied: dressing creates objects, and nothing here may change the list while it is walked.
    const std::vector<WorkerSkin*> figures = rWorld.Enlisted<WorkerSkin>();
    for (WorkerSkin* f : figures) f->WearSelected();
}

// Paired with the delisting below: a figure disabled during WearSelectedEverywhere is not
// re-dressed by it.
void WorkerSkin::OnEnabled() { GetWorld()->Enlist(this); }
void WorkerSkin::OnDisabled() { GetWorld()->Delist(this); }

}  // namespace GameCore::Game
