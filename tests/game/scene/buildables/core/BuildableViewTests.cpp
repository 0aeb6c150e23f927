/*
 * Tests the view side of a buildable: wear written to a material, the list of wear views a view
 * gathers, and the levitation tweens of its model. Each test builds its own scene objects and
 * wires the component by hand before using it. The animator test drives time through
 * Tweening::Update and reads the recorded tweens from Tweening::History, so its steps depend on
 * one another and must stay in order.
 */
#include <gtest/gtest.h>

#include "game/scene/buildables/core/BuildableAnimator.h"
#include "game/scene/buildables/core/BuildableView.h"
#include "game/scene/buildables/core/BuildableWearView.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using engine::GameObject;
using platform::Ease;
using platform::LoopType;
using platform::TweenKind;
using platform::Tweening;

TEST(BuildableWearViewTest, WearIsSetOnTheMaterialAndAMissingRendererOrMaterialSetsNothing) {
    GameObject* root = GameObject::Create("Taxiway_View");
    auto* wearView = root->AddComponent<BuildableWearView>();
    EXPECT_EQ(wearView->WearShaderProperty(), engine::Shader::PropertyToID("_Wear"));
    EXPECT_FALSE(wearView->UpdateWearMaterial(0.35f));  // no renderer

    auto* renderer = root->AddComponent<engine::MeshRenderer>();
    wearView->SetWearMeshRenderer(renderer);
    // A renderer without a material is a separate case from no renderer: both return false, and
    // the same call succeeds once a material is added.
    EXPECT_FALSE(wearView->UpdateWearMaterial(0.35f));  // no material
    engine::Material* material = renderer->AddMaterial("Asphalt");
    EXPECT_TRUE(wearView->UpdateWearMaterial(0.35f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Wear"), 0.35f);
}

TEST(BuildableViewTest, FindObjectWearViewsTakesEveryWearViewOfTheScene) {
    GameObject* viewObject = GameObject::Create("View");
    auto* view = viewObject->AddComponent<BuildableView>();
    auto* own = GameObject::Create("Own", viewObject->transform())->AddComponent<BuildableWearView>();
    // own is already listed before the search, which meets it again in the scene. The expected
    // result holds it once, so a duplicate would fail the comparison.
    view->SetWearViews({own});
    auto* pieceA = GameObject::Create("PieceA")->AddComponent<BuildableWearView>();
    auto* pieceB = GameObject::Create("PieceB")->AddComponent<BuildableWearView>();
    view->FindObjectWearViews();
    EXPECT_EQ(view->WearViews(), (std::vector<BuildableWearView*>{own, pieceA, pieceB}));
    EXPECT_EQ(view->GreyScaleRenderer(), nullptr);
    EXPECT_EQ(view->EquipmentStateManager(), nullptr);
}

TEST(BuildableAnimatorTest, LevitateRisesThenBobsAndSmashDownLands) {
    auto* model = GameObject::Create("Model")->transform();
    model->SetLocalPosition({3, 0, 4});
    auto* animator = model->gameObject()->AddComponent<BuildableAnimator>();
    animator->SetBuildableTransform(model);

    animator->Levitate();
    // Holding a reference matters: the later size checks see tweens that are added after this
    // line.
    const auto& history = Tweening::History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]->Kind(), TweenKind::LocalMove);
    EXPECT_EQ(history[0]->EndValue().y, 5.0f);
    EXPECT_FLOAT_EQ(history[0]->Duration(), 2.0f);
    EXPECT_EQ(history[0]->GetEase(), Ease::OutQuint);
    // Finishing the two-second rise starts the second tween in the same update. The height is
    // still 5 because the bob has not advanced yet.
    Tweening::Update(2.0f);
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 5.0f);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1]->EndValue().x, 3.0f);
    EXPECT_EQ(history[1]->EndValue().y, 2.0f);
    EXPECT_FLOAT_EQ(history[1]->Duration(), 1.5f);
    EXPECT_EQ(history[1]->GetEase(), Ease::InOutQuad);
    // A loop count of -1 with Yoyo swings endlessly between heights 5 and 2, so this tween does
    // not end by itself.
    EXPECT_EQ(history[1]->Loops(), -1);
    EXPECT_EQ(history[1]->GetLoopType(), LoopType::Yoyo);

    animator->SmashDown();
    // The endless bob has to be stopped before landing, or two tweens would write the height of
    // the same model.
    EXPECT_FALSE(history[1]->IsActive());
    ASSERT_EQ(history.size(), 3u);
    EXPECT_FLOAT_EQ(history[2]->Duration(), 0.5f);
    EXPECT_EQ(history[2]->GetEase(), Ease::InSine);
    Tweening::Update(0.5f);
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 0.0f);
    // The landing changes the height alone; z keeps the 4 set at the start.
    EXPECT_FLOAT_EQ(model->LocalPosition().z, 4.0f);
}

}  // namespace
}  // namespace airport
