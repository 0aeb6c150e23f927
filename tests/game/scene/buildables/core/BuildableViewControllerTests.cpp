// The view controller puts the model of a skin in place under itself and tells when it is ready.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/buildables/core/BuildableWearView.h"
#include "game/scene/buildables/core/EquipmentStateDefaultExterior.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/core/support/ViewFixture.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ScriptableObject.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableSkin.h"
#include "rx/Observable.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

TEST(BuildableViewController, SwitchesToTheSkinsModelAndIsReadyOnceItIsLoaded) {
    auto blue = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    blue->Set("desk_blue", "SP_Desk_Blue");
    auto red = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    red->Set("desk_red", "SP_Desk_Red");
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    auto* controller = desk->AddComponent<BuildableViewController>();
    // Templates are registered by skin id, and SwitchView looks them up by the id of the skin it
    // is given. A null builder leaves the model without components, which is why View() stays null
    // below.
    controller->SetViewTemplate("desk_blue", engine::Prefab("DeskBlue", nullptr));
    controller->SetViewTemplate("desk_red", engine::Prefab("DeskRed", nullptr));
    std::vector<bool> ready;
    auto subscription = controller->SkinReady.Subscribe([&](bool value) { ready.push_back(value); });

    controller->SwitchView(blue.get());
    ASSERT_NE(controller->ViewObject(), nullptr);
    engine::GameObject* first = controller->ViewObject();
    EXPECT_EQ(first->Name(), "DeskBlue(Clone)");
    EXPECT_EQ(first->transform()->Parent(), desk->transform());
    EXPECT_EQ(controller->View(), nullptr);  // the model carries no view component

    controller->SwitchView(red.get());
    EXPECT_EQ(controller->ViewObject()->Name(), "DeskRed(Clone)");
    // Switching makes a new model for the new skin; the first one is not renamed or reused.
    EXPECT_NE(controller->ViewObject(), first);
    // Two loads give two pairs: not ready, ready, then not ready again while the red model
    // replaces the blue one, and ready. A listener can therefore count on a false before each
    // later true.
    EXPECT_EQ(ready, (std::vector<bool>{false, true, false, true}));

    controller->SwitchView(nullptr);  // nothing to show: the current model stays
    EXPECT_EQ(controller->ViewObject()->Name(), "DeskRed(Clone)");
    subscription.Dispose();
}

TEST(BuildableViewController, AdoptsAViewThatExistsAndReleasesIt) {
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    auto* controller = desk->AddComponent<BuildableViewController>();
    engine::GameObject* model = engine::GameObject::Create("Model", desk->transform());
    auto* view = model->AddComponent<BuildableView>();
    // An adopted view needs no loading, so the controller is ready straight away, and the model it
    // reports is the object that carries the view.
    controller->SetView(view);
    EXPECT_EQ(controller->View(), view);
    EXPECT_EQ(controller->ViewObject(), model);
    EXPECT_TRUE(controller->SkinReady.Value());
    // Both the view and its model are cleared together, so callers never get one without the other
    // after a release.
    controller->DestroyCurrentView();
    EXPECT_EQ(controller->View(), nullptr);
    EXPECT_EQ(controller->ViewObject(), nullptr);
    controller->DestroyCurrentView();  // nothing left: nothing happens
}

TEST(BuildableViewController, ASkinWithoutATemplateGetsAnEmptyModel) {
    auto skin = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    skin->Set("plain", "SP_Plain");
    auto* controller = engine::GameObject::Create("Desk")->AddComponent<BuildableViewController>();
    // The missing template does not stop the switch. An object named after the skin's id stands in
    // for the model, and readiness still turns true, so code waiting for it is not left hanging.
    controller->SwitchView(skin.get());
    ASSERT_NE(controller->ViewObject(), nullptr);
    EXPECT_EQ(controller->ViewObject()->Name(), "plain");
    EXPECT_TRUE(controller->SkinReady.Value());
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

using testing::ViewFixture;
using testing::ViewFixtureOf;

// A debug buildable that is also equipment, with a twin whose Closed flag the view follows.
class TestEquipment : public DebugBuildable, public IEquipment {
public:
    // Hands out the twin's own property by reference. A change made on the twin by a test is thus
    // the very change the view is subscribed to, with no copy in between.
    const rx::ReactiveProperty<bool>& ClosedState() const override { return twin.Closed(); }
    int64_t ClosedToggleDate() const override { return twin.ClosedToggleDate(); }
    int32_t Index() const override { return 0; }
    // Wear is switched off and the values around it are fixed, which leaves the closed flag as the
    // one state in this class that the tests change.
    bool CanWearOut() const override { return false; }
    float WearPercentage() const override { return 0; }
    int32_t WearResistance() const override { return 0; }
    bool HasPerformanceRating() const override { return false; }
    Ranking GetPerformanceRating() const override { return Ranking::A; }
    // What the view does not read.
    bool ToggleClose(bool, int64_t) override { return false; }
    const EquipmentInfo* Info() const override { return nullptr; }
    bool IsRelatedToService() const override { return false; }
    bool IsOperative() const override { return true; }
    void SetIndex(int32_t) override {}
    void InitIndex() override {}
    int32_t DailyCost() const override { return 0; }
    int32_t RepairDailyCost() const override { return 0; }
    void SetWearResistance(int32_t, bool) override {}
    void SetWearPercentage(float, bool) override {}
    int32_t RepairCost() const override { return 0; }
    bool RepairEquipment() override { return false; }
    bool CanExpand() const override { return false; }
    void SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>&) override {}
    void SetPerformanceRating(Ranking) override {}
    airport::Service* Service() const override { return nullptr; }
    std::string GetFormattedPerformanceDetail() const override { return {}; }
    bool IsUsed() const override { return false; }
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override { return {}; }
    std::vector<EquipmentExpansionRow> SaveExpansions() const override { return {}; }
    // Held by value, so the property that ClosedState refers to lives exactly as long as this
    // buildable.
    EngineCateringBuilding twin;
};

TEST(BuildableViewControllerTest, TheStateDisplayFollowsTheTwinsClosedFlag) {
    ViewFixtureOf<TestEquipment> f;
    // The sign is a child of the current model and starts hidden, so finding it active later can
    // only come from the state display.
    engine::GameObject* sign = engine::GameObject::Create("ClosedSign", f.controller->ViewObject()->transform());
    sign->SetActive(false);
    f.Parts().stateManager->SetShowWhenInactive({sign});
    // The sign belongs to the list shown when inactive, so closing must show it and reopening must
    // hide it again.
    f.buildable->twin.Closed().SetValue(true);
    EXPECT_TRUE(sign->ActiveSelf());
    f.buildable->twin.Closed().SetValue(false);
    EXPECT_FALSE(sign->ActiveSelf());
}

TEST(BuildableViewControllerTest, ExteriorEquipmentClosedAtLoadHasNoGlowBeforeAnyChange) {
    ViewFixtureOf<TestEquipment> f(BuildableCategory::Tarmac, 3, 5, true, true, /*withView=*/false);
    // Closed before any view exists. The view that arrives later has to take over the present
    // value, since no change follows to tell it.
    f.buildable->twin.Closed().SetValue(true);
    auto* skin = static_cast<BuildableSkin*>(engine::Resources::Add(
        "tests/controller/skin", engine::ScriptableObject::CreateInstance<BuildableSkin>()));
    skin->Set("tower_default", "SP_Tower");
    // Filled by the template's builder, which runs when the model is made and captures this
    // variable by reference. It must therefore outlive the switch, and the check for null below
    // proves the builder ran.
    engine::Material* glass = nullptr;
    f.controller->SetViewTemplate("tower_default", engine::Prefab("Tower_View", [&glass](engine::GameObject& root) {
        auto* view = root.AddComponent<BuildableView>();
        auto* manager = root.AddComponent<EquipmentStateDefaultExterior>();
        // The view is given its state manager inside the builder, so the manager is already in
        // place when the controller receives the finished model.
        view->SetEquipmentStateManager(manager);
        glass = engine::GameObject::Create("Glass", root.transform())->AddComponent<engine::MeshRenderer>()->AddMaterial("Glass");
        glass->SetFloat("_EmissionIntensity", 0.7f);  // the model's own value until the state shows
    }));
    // Called before the model is made, so the controller is already connected to its buildable
    // when the view comes in.
    f.buildable->ViewController();
    f.controller->SwitchView(skin);
    ASSERT_NE(glass, nullptr);
    // The model starts at 0.7. Reading 0 shows the closed state was applied on arrival, and
    // reopening then brings it to 1, not back to 0.7.
    EXPECT_FLOAT_EQ(glass->GetFloat("_EmissionIntensity"), 0.0f);
    f.buildable->twin.Closed().SetValue(false);
    EXPECT_FLOAT_EQ(glass->GetFloat("_EmissionIntensity"), 1.0f);
}

TEST(BuildableViewControllerTest, TheGreyScaleRendererFollowsTheBuildablesStatus) {
    ViewFixture f;
    engine::Material* body = f.Parts().meshes[0]->GetMaterial();
    // Both statuses before Active count as selected and keep the multiplier at 1; only the step to
    // Active takes it down to 0.
    f.buildable->SetBuilderStatus(BuilderStatus::BeingPlaced, false);
    EXPECT_FLOAT_EQ(body->GetFloat("_SelectionMultiplier"), 1.0f);
    f.buildable->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    EXPECT_FLOAT_EQ(body->GetFloat("_SelectionMultiplier"), 1.0f);
    f.buildable->SetBuilderStatus(BuilderStatus::Active, false);
    EXPECT_FLOAT_EQ(body->GetFloat("_SelectionMultiplier"), 0.0f);
}

TEST(BuildableViewControllerTest, GreyModeKeepsOnlyTheKindBeingMovedInColour) {
    ViewFixture moved;
    ViewFixture sameKind;
    ViewFixture otherKind;
    // The other two fixtures keep their default configuration and so count as one kind. Changing
    // this id is what makes the third a different one.
    otherKind.Config().SetGeneralInfo("boarding_desk_simple", "");
    // The current buildable has to be set before grey mode starts, because its kind decides which
    // views keep their colour.
    BuildablePlacer::SetCurrentBuildable(moved.buildable);

    UIManager::ActivateGlobalGreyMode(true);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Greyscale"), 1.0f);
    EXPECT_TRUE(UIManager::IsGreyMode().Value());
    // The global value turns grey on for everything, and a multiplier of 0 on a material cancels
    // it. The whole kind gets that 0, not just the moved buildable.
    EXPECT_FLOAT_EQ(moved.Parts().meshes[0]->GetMaterial()->GetFloat("_GreyscaleMultiplier"), 0.0f);
    EXPECT_FLOAT_EQ(sameKind.Parts().meshes[1]->GetMaterial()->GetFloat("_GreyscaleMultiplier"), 0.0f);
    // The other kind is left alone: no multiplier is written to its material, so the absence of
    // the value is checked instead of a number.
    EXPECT_FALSE(otherKind.Parts().meshes[0]->GetMaterial()->HasFloat(GreyScaleRenderer::GreyscaleMultiplier()));

    UIManager::ActivateGlobalGreyMode(false);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Greyscale"), 0.0f);
    // Leaving grey mode puts the multiplier back to 1, so the kind that was spared does not stay
    // exempt the next time.
    EXPECT_FLOAT_EQ(sameKind.Parts().meshes[0]->GetMaterial()->GetFloat("_GreyscaleMultiplier"), 1.0f);
}

TEST(BuildableViewControllerTest, WearGoesOnEveryWearViewAndMissingPartsAreReported) {
    engine::LogCapture log;
    ViewFixture f;
    engine::GameObject* view = f.controller->ViewObject();
    auto* good = engine::GameObject::Create("Asphalt", view->transform())->AddComponent<BuildableWearView>();
    auto* renderer = good->gameObject()->AddComponent<engine::MeshRenderer>();
    engine::Material* asphalt = renderer->AddMaterial("Asphalt");
    good->SetWearMeshRenderer(renderer);
    auto* bare = engine::GameObject::Create("Bare", view->transform())->AddComponent<BuildableWearView>();
    // One view has a renderer with a material and the other has neither, so a single update covers
    // both the normal path and the reported one.
    f.Parts().view->SetWearViews({good, bare});

    f.controller->UpdateWearViews(0.35f);
    EXPECT_FLOAT_EQ(asphalt->GetFloat("_Wear"), 0.35f);
    // The message must name both the buildable's unique identifier and the object that carries the
    // wear view, so that the faulty part of a model can be found.
    const std::string expected = "WearMeshRenderer or material is null for buildable " + f.buildable->UID() + " on wearView Bare";
    bool reported = false;
    for (const std::string& m : log.Messages(engine::LogType::Error)) reported = reported || m.find(expected) != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(BuildableViewControllerTest, WearWithoutAViewIsReported) {
    engine::LogCapture log;
    // The last argument leaves the fixture without a view, so the update has nothing to pass the
    // wear to. It must log an error naming the buildable and return without touching the missing
    // view.
    ViewFixture f(BuildableCategory::TerminalService, 3, 5, true, true, /*withView=*/false);
    f.buildable->ViewController();
    f.controller->UpdateWearViews(0.35f);
    bool reported = false;
    for (const std::string& m : log.Messages(engine::LogType::Error))
        reported = reported || m.find("View is null for buildable CheckInDesk") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace airport
