/*
 * Tests how the state managers turn open and closed into visuals. The argument of
 * SetBuildableStateVisual means closed, so true shows the inactive look and false the active one.
 * The default interior manager switches two lists of objects, the check-in desk adds its belt, the
 * exterior manager its glowing materials, and the control tower its radar. Renderers, lists and
 * animators have to be handed over or collected before the state is set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/scene/buildables/core/EquipmentStateAtc.h"
#include "game/scene/buildables/core/EquipmentStateCheckInDesk.h"
#include "game/scene/buildables/core/EquipmentStateDefaultExterior.h"
#include "game/scene/buildables/core/EquipmentStateDefaultInterior.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"

namespace airport {
namespace {

using engine::GameObject;

struct ObjectLists {
    GameObject* closedSign;  // shown while closed
    GameObject* light;       // shown while open
};

// Puts one object in each list and returns both, so a test can check that they switch in opposite
// directions. It is also used for the desk, to show that moving the belt does not replace the
// switching of the lists.
ObjectLists Wire(EquipmentStateManager& manager, GameObject& root) {
    ObjectLists lists{GameObject::Create("ClosedSign", root.transform()), GameObject::Create("Light", root.transform())};
    manager.SetShowWhenInactive({lists.closedSign});
    manager.SetHideWhenInactive({lists.light});
    return lists;
}

TEST(EquipmentStateManagerTest, ClosingShowsTheInactiveObjectsAndOpeningTheActiveOnes) {
    GameObject* root = GameObject::Create("View");
    auto* manager = root->AddComponent<EquipmentStateDefaultInterior>();
    const ObjectLists lists = Wire(*manager, *root);

    // Both directions are checked in turn, because an object that already had the right state
    // would pass a single check by accident.
    manager->SetBuildableStateVisual(true);
    EXPECT_TRUE(lists.closedSign->ActiveSelf());
    EXPECT_FALSE(lists.light->ActiveSelf());
    manager->SetBuildableStateVisual(false);
    EXPECT_FALSE(lists.closedSign->ActiveSelf());
    EXPECT_TRUE(lists.light->ActiveSelf());
}

TEST(EquipmentStateManagerTest, EmptyListsAndAMissingAnimatorAreFine) {
    GameObject* root = GameObject::Create("View");
    auto* manager = root->AddComponent<EquipmentStateManager>();
    manager->SetBuildableStateVisual(true);
    manager->Select();  // no animator: nothing
    auto* animator = root->AddComponent<engine::Animator>();
    manager->SetAnimator(animator);
    manager->Select();
    // Exactly one trigger is expected: the Select() made before the animator was set is dropped
    // and not replayed later.
    EXPECT_EQ(animator->Triggers(), (std::vector<std::string>{"Select"}));
}

TEST(EquipmentStateManagerTest, CheckInDeskBeltMovesOnlyWhileOpen) {
    GameObject* root = GameObject::Create("Desk");
    auto* manager = root->AddComponent<EquipmentStateCheckInDesk>();
    auto* belt = GameObject::Create("Belt", root->transform())->AddComponent<engine::MeshRenderer>();
    engine::Material* material = belt->AddMaterial("Belt");
    // A renderer without a material is put in the belt list on purpose. It has to be skipped
    // without stopping the update of the other belt.
    auto* bare = GameObject::Create("NoMaterial", root->transform())->AddComponent<engine::MeshRenderer>();
    manager->SetBeltRenderers({belt, bare});
    const ObjectLists lists = Wire(*manager, *root);

    manager->SetBuildableStateVisual(false);
    // The belt is controlled through a shader value, 1 while open and 0 while closed. The renderer
    // itself is not switched off.
    EXPECT_FLOAT_EQ(material->GetFloat("_ScrollSpeed"), 1.0f);
    EXPECT_TRUE(lists.light->ActiveSelf());
    manager->SetBuildableStateVisual(true);
    EXPECT_FLOAT_EQ(material->GetFloat("_ScrollSpeed"), 0.0f);
    EXPECT_TRUE(lists.closedSign->ActiveSelf());
    EXPECT_EQ(EquipmentStateCheckInDesk::ScrollSpeed(), engine::Shader::PropertyToID("_ScrollSpeed"));
}

TEST(EquipmentStateManagerTest, ExteriorCollectsItsMeshesAndGlowsOnEveryMaterialOnlyWhileOpen) {
    GameObject* root = GameObject::Create("Depot");
    auto* manager = root->AddComponent<EquipmentStateDefaultExterior>();
    auto* roof = GameObject::Create("Roof", root->transform())->AddComponent<engine::MeshRenderer>();
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    auto* lamp = GameObject::Create("Lamp", hidden->transform())->AddComponent<engine::MeshRenderer>();
    // The parent is deactivated before the meshes are collected, so the lamp can be found only by
    // a search that includes inactive objects.
    hidden->SetActive(false);
    engine::Material* roofA = roof->AddMaterial("A");
    engine::Material* roofB = roof->AddMaterial("B");
    engine::Material* lampMaterial = lamp->AddMaterial("Lamp");

    // Passing null makes the manager collect the renderers below its own object. The count of 2 is
    // for renderers, roof and lamp, although the roof has two materials.
    manager->AddMesh(nullptr);
    EXPECT_EQ(manager->EmissiveMeshRenderers().size(), 2u);  // inactive ones too
    manager->SetBuildableStateVisual(true);
    // The roof's second material is in the list because setting just the first one of a renderer
    // would leave part of the building glowing.
    for (engine::Material* m : {roofA, roofB, lampMaterial}) EXPECT_FLOAT_EQ(m->GetFloat("_EmissionIntensity"), 0.0f);
    // Tells a 0 that was really written from a property that was never set.
    EXPECT_TRUE(roofA->HasFloat(EquipmentStateDefaultExterior::EmissionIntensity()));
    manager->SetBuildableStateVisual(false);
    for (engine::Material* m : {roofA, roofB, lampMaterial}) EXPECT_FLOAT_EQ(m->GetFloat("_EmissionIntensity"), 1.0f);
}

TEST(EquipmentStateManagerTest, ControlTowerRadarTurnsOnlyWhileOpen) {
    GameObject* root = GameObject::Create("Tower");
    auto* manager = root->AddComponent<EquipmentStateAtc>();
    auto* radar = GameObject::Create("Radar", root->transform())->AddComponent<engine::Animator>();
    engine::Material* glass = GameObject::Create("Glass", root->transform())->AddComponent<engine::MeshRenderer>()->AddMaterial();
    manager->SetRadarAnimator(radar);
    // The control tower needs the same mesh collection as other exteriors for its glow, while the
    // radar's animator is set separately.
    manager->AddMesh(nullptr);

    manager->SetBuildableStateVisual(true);
    // Closing disables the animator component, which halts the radar, and opening enables the same
    // component again.
    EXPECT_FALSE(radar->Enabled());
    EXPECT_FLOAT_EQ(glass->GetFloat("_EmissionIntensity"), 0.0f);
    manager->SetBuildableStateVisual(false);
    EXPECT_TRUE(radar->Enabled());
    EXPECT_FLOAT_EQ(glass->GetFloat("_EmissionIntensity"), 1.0f);
}

}  // namespace
}  // namespace airport
