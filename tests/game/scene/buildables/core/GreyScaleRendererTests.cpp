/*
 * Checks how GreyScaleRenderer drives three shader floats on the materials of the renderers handed
 * to it. The fixture builds one view object with two child renderers and registers them in SetUp,
 * so a test starts with a filled list. Tests then call the component and read the values back from
 * the materials; the tweened one also steps the tween clock by hand.
 */
#include <gtest/gtest.h>

#include "game/scene/buildables/core/GreyScaleRenderer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using engine::GameObject;

// Members initialise in declaration order, so the view must precede its children and a renderer
// its materials. Body has two materials so that code writing only a renderer's first material
// would fail.
struct GreyFixture : ::testing::Test {
    GameObject* view = GameObject::Create("CheckInDesk_View");
    GreyScaleRenderer* grey = view->AddComponent<GreyScaleRenderer>();
    engine::MeshRenderer* body = GameObject::Create("Body", view->transform())->AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer* screen = GameObject::Create("Screen", view->transform())->AddComponent<engine::MeshRenderer>();
    engine::Material* bodyA = body->AddMaterial("BodyA");
    engine::Material* bodyB = body->AddMaterial("BodyB");
    engine::Material* screenMaterial = screen->AddMaterial("Screen");

    void SetUp() override { grey->SetMeshRenderers({body, screen}); }
    std::vector<engine::Material*> All() const { return {bodyA, bodyB, screenMaterial}; }
};

// BeingPlaced forces 1, Active and BeingConstructed force 0, and the other statuses keep the
// earlier value. ReadyToActivate is tried from both 1 and 0 to tell "unchanged" from a fixed
// result.
TEST_F(GreyFixture, SelectionHighlightFollowsTheBuilderStatus) {
    struct Case {
        BuilderStatus status;
        float before;
        float after;
    };
    const Case cases[] = {
        {BuilderStatus::BeingPlaced, 0.0f, 1.0f},      {BuilderStatus::Active, 1.0f, 0.0f},
        {BuilderStatus::BeingConstructed, 1.0f, 0.0f}, {BuilderStatus::Inactive, 1.0f, 1.0f},
        {BuilderStatus::ReadyToActivate, 1.0f, 1.0f},  {BuilderStatus::ReadyToActivate, 0.0f, 0.0f},
        {BuilderStatus::None, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        grey->SetSelectionMaterialAnimation(c.before);
        grey->OnBuilderStatusUpdated(c.status);
        for (engine::Material* m : All())
            EXPECT_FLOAT_EQ(m->GetFloat("_SelectionMultiplier"), c.after) << static_cast<int>(c.status) << " " << m->Name();
    }
}

TEST_F(GreyFixture, CounterGreyModeKeepsTheMovedKindInColourWhileTheSceneIsGrey) {
    grey->CounterGreyMode(true);
    for (engine::Material* m : All()) EXPECT_FLOAT_EQ(m->GetFloat("_GreyscaleMultiplier"), 0.0f);
    grey->CounterGreyMode(false);
    for (engine::Material* m : All()) EXPECT_FLOAT_EQ(m->GetFloat("_GreyscaleMultiplier"), 1.0f);
    EXPECT_EQ(GreyScaleRenderer::GreyscaleMultiplier(), engine::Shader::PropertyToID("_GreyscaleMultiplier"));
}

TEST_F(GreyFixture, CounterGreyModeWithoutMeshRenderersOnlyWarns) {
    engine::LogCapture log;
    grey->SetMeshRenderers({});
    grey->CounterGreyMode(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "greyscale renderer not set for CheckInDesk_View"));
    // Asks whether the property exists at all, because 0 is also what CounterGreyMode(true)
    // writes.
    for (engine::Material* m : All()) EXPECT_FALSE(m->HasFloat(GreyScaleRenderer::GreyscaleMultiplier()));
}

TEST_F(GreyFixture, SetValidateSetsTheStartAtOnceThenTweensEveryMaterialAfterTheDelay) {
    grey->SetValidate(0.0f, 0.75f, 0.2f, 0.1f);
    for (engine::Material* m : All()) EXPECT_FLOAT_EQ(m->GetFloat("_Validate"), 0.0f);
    const auto& history = platform::Tweening::History();
    // One tween per material, not per renderer: two on Body and one on Screen. The count relies on
    // a history with no earlier tweens in it.
    ASSERT_EQ(history.size(), 3u);
    for (const auto& tween : history) {
        EXPECT_EQ(tween->Kind(), platform::TweenKind::Float);
        EXPECT_EQ(tween->PropertyId(), GreyScaleRenderer::ValidateProperty());
        EXPECT_FLOAT_EQ(tween->EndValue().x, 0.75f);
        EXPECT_FLOAT_EQ(tween->Duration(), 0.2f);
        EXPECT_FLOAT_EQ(tween->Delay(), 0.1f);
    }
    platform::Tweening::Update(0.05f);
    EXPECT_FLOAT_EQ(bodyA->GetFloat("_Validate"), 0.0f);  // still waiting
    // Brings the total to 0.35 s, past the 0.1 s delay plus the 0.2 s duration, so the tweens have
    // ended.
    platform::Tweening::Update(0.3f);
    for (engine::Material* m : All()) EXPECT_FLOAT_EQ(m->GetFloat("_Validate"), 0.75f);
}

TEST_F(GreyFixture, ADestroyedRendererDropsOutOfTheList) {
    engine::Object::DestroyImmediate(screen->gameObject());
    EXPECT_EQ(grey->MeshRenderers().size(), 1u);
    // Must work with Body alone; the destroyed renderer's material is not read afterwards.
    grey->CounterGreyMode(true);
    EXPECT_FLOAT_EQ(bodyA->GetFloat("_GreyscaleMultiplier"), 0.0f);
}

}  // namespace
}  // namespace airport
