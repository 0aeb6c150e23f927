/*
 * Checks the engine objects that only record presentation state: shader properties, renderer
 * materials, particle systems and prefab templates. The tests set values and read them back,
 * including the answers for things that are unset, out of range or destroyed. Shader globals and
 * registered prefabs are static and vanish with RuntimeRegistry::ResetAll, while property ids
 * outlive it.
 */
#include <gtest/gtest.h>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabLibrary.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"

namespace airport::engine {
namespace {

TEST(ShaderTest, IdsAreStableAcrossResetsAndGlobalsAreNot) {
    const int wear = Shader::PropertyToID("_Wear");
    EXPECT_EQ(Shader::PropertyToID("_Wear"), wear);
    EXPECT_NE(Shader::PropertyToID("_Validate"), wear);
    EXPECT_EQ(Shader::PropertyName(wear), "_Wear");
    // An id that was never handed out gives an empty name instead of an error.
    EXPECT_EQ(Shader::PropertyName(-1), "");
    Shader::SetGlobalFloat("_Greyscale", 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Greyscale"), 1.0f);
    RuntimeRegistry::ResetAll();
    EXPECT_EQ(Shader::PropertyToID("_Wear"), wear);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Greyscale"), 0.0f);
}

TEST(RendererTest, EachRendererOwnsItsMaterialsAndUnsetParametersReadZero) {
    auto* renderer = GameObject::Create("Desk")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->GetMaterial(), nullptr);
    Material* a = renderer->AddMaterial("A");
    Material* b = renderer->AddMaterial("B");
    EXPECT_EQ(renderer->GetMaterial(), a);
    EXPECT_EQ(renderer->Materials(), (std::vector<Material*>{a, b}));
    a->SetFloat("_Wear", 0.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("_Wear"), 0.5f);
    EXPECT_FLOAT_EQ(b->GetFloat("_Wear"), 0.0f);
    // An unset parameter reads 0, just like one set to 0; only HasFloat tells them apart.
    EXPECT_FALSE(b->HasFloat(Shader::PropertyToID("_Wear")));
}

TEST(ParticleSystemTest, AddToGivesASystemWithItsRendererSubEmittersAndRecordedEmits) {
    GameObject* root = GameObject::Create("Flash");
    ParticleSystem* system = ParticleSystem::AddTo(*root);
    ASSERT_NE(system->Renderer(), nullptr);
    EXPECT_TRUE(system->main.loop);  // the engine's defaults
    EXPECT_FLOAT_EQ(system->main.duration, 5.0f);
    GameObject* child = GameObject::Create("x_Lines", root->transform());
    ParticleSystem* sub = ParticleSystem::AddTo(*child);
    system->AddSubEmitter(sub);
    EXPECT_EQ(system->SubEmittersCount(), 1);
    EXPECT_EQ(system->GetSubEmitterSystem(0), sub);
    // With one sub-emitter, index 1 is past the end and answers null.
    EXPECT_EQ(system->GetSubEmitterSystem(1), nullptr);
    system->Emit(1);
    system->Emit(2);
    // Particles and calls are counted apart: Emit(1) and Emit(2) make 3 particles in 2 calls.
    EXPECT_EQ(system->EmittedCount(), 3);
    EXPECT_EQ(system->EmitCalls(), 2);
    Object::DestroyImmediate(child);
    // The slot does not keep a dangling pointer once its object is destroyed; it reads as null.
    EXPECT_EQ(system->GetSubEmitterSystem(0), nullptr);
}

TEST(PrefabLibraryTest, TemplatesAreFoundByNameUntilAReset) {
    EXPECT_EQ(PrefabLibrary::Find("Effects/FX_Sell_Dust"), nullptr);
    // The function fills the root of an instance, so the ParticleSystem found below comes from it.
    PrefabLibrary::Register("Effects/FX_Sell_Dust", Prefab("FX_Sell_Dust", [](GameObject& root) { ParticleSystem::AddTo(root); }));
    const Prefab* found = PrefabLibrary::Find("Effects/FX_Sell_Dust");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(Instantiate(*found)->GetComponent<ParticleSystem>(), nullptr);
    RuntimeRegistry::ResetAll();
    EXPECT_EQ(PrefabLibrary::Find("Effects/FX_Sell_Dust"), nullptr);
}

}  // namespace
}  // namespace airport::engine
