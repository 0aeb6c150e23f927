/*
 * Tests the particle effects and the material flash that a state manager plays for construction,
 * validation and sale. A registered template stands for the effect, and a states object tells the
 * manager which template to use and how to size it. The tests place a 3 x 5 desk, trigger one
 * state, then find the spawned clone by its name and compare its sizes with the footprint. The
 * flash is read from two places: the material's current value and the last tween in the history.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/scene/buildables/core/support/ViewFixture.h"
#include "engine/EngineLoop.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabLibrary.h"
#include "engine/Quaternion.h"
#include "game/data/config/BuildableParticlesInfo.h"
#include "platform/tweening/Tweening.h"
#include "game/scene/views/ParticlesSelfDestruct.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ParticleSystem;
using testing::ViewFixture;

constexpr const char* kTemplate = "Effects/FX_Test";
// Serves as both the system's duration and the expected length of the validation fade, so the two
// stay equal if it is changed.
constexpr float kDuration = 2.0f;

// The effect's template: the system, its four sub-emitters and its self-destruct.
void RegisterTemplate() {
    engine::PrefabLibrary::Register(kTemplate, engine::Prefab("FX_Test", [](GameObject& root) {
        ParticleSystem* system = ParticleSystem::AddTo(root);
        system->main.duration = kDuration;
        // The order of these names fixes the indices that the tests use in Effect::subs, and the
        // name decides how a sub-emitter is treated.
        for (const char* name : {"x_Lines", "x_SoftCurrency", "x_Plane", "x_Other"})
            system->AddSubEmitter(ParticleSystem::AddTo(*GameObject::Create(name, root.transform())));
        root.AddComponent<ParticlesSelfDestruct>();
    }));
}

// A state info whose three states play the template, sized to the buildable.
BuildableParticlesStateInfo* MakeStates(bool adapt = true, bool withTemplate = true) {
    // The counter gives each states object a resource path of its own, so a second call in the
    // same run does not reuse the first one's path.
    static int made = 0;
    auto info = engine::ScriptableObject::CreateInstance<BuildableParticlesStateInfo>();
    // The three custom values differ from the footprint's 3 and 5 and from the default size of 1,
    // so a mixed-up dimension shows in the results.
    nlohmann::json state = {{"adaptToBuildableSize", adapt}, {"customYSize", 2.0}, {"customTrailYSize", 1.5}};
    if (withTemplate) state["particleTemplate"] = kTemplate;
    info->FromJson({{"id", "states"}, {"constructionParticles", state}, {"validateParticles", state}, {"sellParticles", state}});
    return static_cast<BuildableParticlesStateInfo*>(
        engine::Resources::Add("tests/effects/states_" + std::to_string(++made), std::move(info)));
}

struct Effect {
    ParticleSystem* main = nullptr;
    std::vector<ParticleSystem*> subs;  // x_Lines, x_SoftCurrency, x_Plane, x_Other
};

// Looks for the clone's name, which the sub-emitters do not have. With no live effect, main stays
// null and subs stays empty, and the tests use that to show that nothing played or that the effect
// is gone. With several clones the last one found wins.
Effect LastEffect() {
    Effect e;
    for (ParticleSystem* s : engine::Object::FindObjectsOfType<ParticleSystem>())
        if (s->gameObject()->Name() == "FX_Test(Clone)") e.main = s;
    if (e.main)
        for (int i = 0; i < e.main->SubEmittersCount(); ++i) e.subs.push_back(e.main->GetSubEmitterSystem(i));
    return e;
}

void ExpectVector(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Registers the template before each test. Place() must be called before an effect is triggered,
// since it sets both the transform and the states object that the effect is built from.
struct EffectsFixture : ::testing::Test {
    void SetUp() override { RegisterTemplate(); }
    // A 3 x 5 check-in desk turned 90 degrees at (10, 0, 20).
    void Place(ViewFixture& f, bool adapt = true) {
        f.object->transform()->SetPosition({10, 0, 20});
        f.object->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        f.Parts().stateManager->SetBuildableParticlesState(MakeStates(adapt));
    }
};

TEST_F(EffectsFixture, ConstructionSizesTheShapeToTheFootprintAndDestroysItselfAfterItsDuration) {
    ViewFixture f;
    Place(f);
    f.Parts().stateManager->Construct(*f.buildable);
    const Effect e = LastEffect();
    ASSERT_NE(e.main, nullptr);
    ExpectVector(e.main->transform()->Position(), {10, 0, 20});
    ExpectVector(e.main->shape.scale, {3, 2, 5});
    // The shape is raised by half its height, 2 / 2 = 1, so that it stands on the ground instead
    // of being centred on it.
    ExpectVector(e.main->shape.position, {0, 1, 0});
    ExpectVector(e.main->shape.rotation, {0, 90, 0});
    // Two seconds at 60 steps a second are 120 steps. The two extra steps leave room for the
    // self-destruct to act after the duration has run out.
    engine::EngineLoop::Step(2.0 / (1.0 / 60.0) + 2, 1.0 / 60.0);
    EXPECT_EQ(LastEffect().main, nullptr);
}

TEST_F(EffectsFixture, ValidationSizesByHalfWidthsTreatsSubEmittersAndFadesTheFlash) {
    ViewFixture f;  // interior
    Place(f);
    f.Parts().stateManager->Validate(*f.buildable);
    const Effect e = LastEffect();
    ASSERT_NE(e.main, nullptr);
    // Half the footprint in floating point: 3 / 2 = 1.5 and 5 / 2 = 2.5. The height is the custom
    // 2, not halved.
    EXPECT_FLOAT_EQ(e.main->main.startSizeX, 1.5f);
    EXPECT_FLOAT_EQ(e.main->main.startSizeY, 2.0f);
    EXPECT_FLOAT_EQ(e.main->main.startSizeZ, 2.5f);
    // Start rotations are in radians, while the shape's rotation is in degrees: the same quarter
    // turn is about 1.571 here and 90 there.
    EXPECT_NEAR(e.main->main.startRotationY, 90 * engine::Mathf::Deg2Rad, 1e-4f);
    ASSERT_EQ(e.subs.size(), 4u);
    for (ParticleSystem* sub : e.subs) {
        ExpectVector(sub->shape.scale, {3, 2, 5});
        ExpectVector(sub->shape.rotation, {0, 90, 0});
    }
    EXPECT_FLOAT_EQ(e.subs[0]->main.startSizeMultiplier, 1.5f);  // x_Lines: the trail size
    EXPECT_FLOAT_EQ(e.subs[1]->main.startSizeMultiplier, 0.5f);  // x_SoftCurrency: halved
    EXPECT_NEAR(e.subs[2]->main.startRotationY, 90 * engine::Mathf::Deg2Rad, 1e-4f);  // x_Plane
    // The plane takes the full footprint, with the depth of 5 in its Y size and not in Z.
    EXPECT_FLOAT_EQ(e.subs[2]->main.startSizeX, 3.0f);
    EXPECT_FLOAT_EQ(e.subs[2]->main.startSizeY, 5.0f);
    EXPECT_FLOAT_EQ(e.subs[3]->main.startSizeMultiplier, 1.0f);  // any other: untouched

    engine::Material* body = f.Parts().meshes[0]->GetMaterial();
    // The flash starts at full strength at once. The tween checked below then fades it to 0 over
    // the effect's duration without a delay.
    EXPECT_FLOAT_EQ(body->GetFloat("_Validate"), 1.0f);
    const auto& last = platform::Tweening::History().back();
    EXPECT_EQ(last->PropertyId(), GreyScaleRenderer::ValidateProperty());
    EXPECT_FLOAT_EQ(last->EndValue().x, 0.0f);
    EXPECT_FLOAT_EQ(last->Duration(), kDuration);
    EXPECT_FLOAT_EQ(last->Delay(), 0.0f);
}

TEST_F(EffectsFixture, SaleUsesIntegerHalvesAndSubEmitterScalesOverOnePointFour) {
    ViewFixture f(BuildableCategory::Tarmac);  // exterior: x_Lines and x_SoftCurrency stay
    Place(f);
    f.Parts().stateManager->Sell(*f.buildable);
    const Effect e = LastEffect();
    ASSERT_NE(e.main, nullptr);
    // Integer division drops the remainder: 3 / 2 = 1 and 5 / 2 = 2, where validation gives 1.5
    // and 2.5.
    EXPECT_FLOAT_EQ(e.main->main.startSizeX, 1.0f);
    EXPECT_FLOAT_EQ(e.main->main.startSizeY, 2.0f);
    EXPECT_FLOAT_EQ(e.main->main.startSizeZ, 2.0f);
    // Width and depth are divided by 1.4, so 3 becomes 2.142857 and 5 becomes 3.571429. The height
    // of 2 is not divided.
    for (ParticleSystem* sub : e.subs) ExpectVector(sub->shape.scale, {2.142857f, 2, 3.571429f});
    EXPECT_FLOAT_EQ(e.subs[0]->main.startSizeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(e.subs[1]->main.startSizeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(e.subs[2]->main.startSizeX, 3.0f);

    engine::Material* body = f.Parts().meshes[0]->GetMaterial();
    // The sale runs the flash the other way: it starts at 0 and, after a delay of 0.1 seconds,
    // climbs to 0.75 within 0.2 seconds.
    EXPECT_FLOAT_EQ(body->GetFloat("_Validate"), 0.0f);
    const auto& last = platform::Tweening::History().back();
    EXPECT_FLOAT_EQ(last->EndValue().x, 0.75f);
    EXPECT_FLOAT_EQ(last->Duration(), 0.2f);
    EXPECT_FLOAT_EQ(last->Delay(), 0.1f);
}

TEST_F(EffectsFixture, WithoutStateInfoOrTemplateNothingPlaysNotEvenTheFlash) {
    ViewFixture f;
    // Covers a missing states object and one whose states name no template. The cast gives both
    // list elements the same type, which the loop's initializer list needs.
    for (BuildableParticlesStateInfo* states : {static_cast<BuildableParticlesStateInfo*>(nullptr), MakeStates(true, false)}) {
        f.Parts().stateManager->SetBuildableParticlesState(states);
        f.Parts().stateManager->Construct(*f.buildable);
        f.Parts().stateManager->Validate(*f.buildable);
        f.Parts().stateManager->Sell(*f.buildable);
    }
    EXPECT_EQ(LastEffect().main, nullptr);
    EXPECT_TRUE(platform::Tweening::History().empty());
    // Asks whether the property exists at all, because a value of 0 could also mean that the flash
    // had been started and reset.
    EXPECT_FALSE(f.Parts().meshes[0]->GetMaterial()->HasFloat(GreyScaleRenderer::ValidateProperty()));
}

TEST_F(EffectsFixture, WithoutAdaptingTheSizesStayAndTheFlashStillPlays) {
    ViewFixture f;
    Place(f, /*adapt=*/false);
    f.Parts().stateManager->Validate(*f.buildable);
    const Effect e = LastEffect();
    ASSERT_NE(e.main, nullptr);
    // The sizes keep the default of 1, and x_Lines ignores the custom trail size of 1.5 as well.
    // The flash does not depend on the adapt flag.
    EXPECT_FLOAT_EQ(e.main->main.startSizeX, 1.0f);
    EXPECT_FLOAT_EQ(e.subs[0]->main.startSizeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(f.Parts().meshes[0]->GetMaterial()->GetFloat("_Validate"), 1.0f);
}

TEST_F(EffectsFixture, TheBuildableShowsItsStatesThroughTheViewsStateManager) {
    ViewFixture f;
    Place(f);
    auto* animator = f.Parts().view->gameObject()->AddComponent<engine::Animator>();
    f.Parts().stateManager->SetAnimator(animator);
    EXPECT_EQ(f.buildable->EquipmentStateManager(), f.Parts().stateManager);
    EXPECT_EQ(f.buildable->GreyScaleRenderer(), f.Parts().grey);
    // No state manager method is called here. The effect found afterwards shows that placing the
    // buildable reaches the manager through the view.
    f.buildable->PlaceBuildable();  // the construction dust
    EXPECT_NE(LastEffect().main, nullptr);
}

}  // namespace
}  // namespace airport
