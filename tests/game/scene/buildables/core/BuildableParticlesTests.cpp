/*
 * Checks the dust flash a buildable gives off when its particle animation is launched, from the
 * systems built by the first launch to the number of particles emitted. The tests launch through
 * the buildable and then read the result back from ParticleSystems(), where the footprint flash
 * comes first and the systems for the view's meshes follow as its children. Tests on
 * ParticlesFixture load the default content pack before their body runs, since lifetime and
 * heights are checked against it. The last test loads no pack itself and expects a logged error
 * and an empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/buildables/core/BuildableParticles.h"
#include "game/scene/buildables/core/support/ViewFixture.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/ParticleSystem.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using engine::ParticleSystem;
using engine::ParticleSystemRenderMode;
using engine::ParticleSystemRenderSpace;
using testing::ViewFixture;

struct ParticlesFixture : ::testing::Test {
    // A failed assertion here is fatal, so googletest skips the test body instead of running it
    // against missing settings.
    void SetUp() override { ASSERT_TRUE(LoadContentPackIntoGameData(airport::testing::DefaultContentRoot().string()).ok); }
    // The default pack's values.
    static constexpr float kLifeTime = 1.5f;
    static constexpr float kHeightExterior = 3.0f;
    static constexpr float kHeightInterior = 1.5f;
};

TEST_F(ParticlesFixture, FirstLaunchBuildsTheFootprintAndOneSystemPerMeshAndEmitsOneFromEach) {
    ViewFixture f;  // interior, 3 x 5
    f.object->transform()->SetPosition({10, 0, 20});
    f.object->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    BuildableParticles& particles = f.buildable->BuildableParticles();
    // Both calls must give the same object, otherwise a later launch would not find the systems
    // built by an earlier one.
    EXPECT_EQ(&particles, &f.buildable->BuildableParticles());
    particles.LaunchParticleSystemAnimation();

    const std::vector<ParticleSystem*> systems = particles.ParticleSystems();
    ASSERT_EQ(systems.size(), 3u);
    ParticleSystem& main = *systems[0];
    EXPECT_EQ(main.gameObject()->Name(), "MainParticleSystem_RectFlash");
    EXPECT_EQ(main.transform()->Parent(), f.object->transform());
    EXPECT_NEAR(main.transform()->Position().x, 10.0f, 1e-4f);
    // With emission off and a rate of zero, the system gives nothing by itself; the counts checked
    // below come from the launches.
    EXPECT_FALSE(main.emission.enabled);
    EXPECT_FLOAT_EQ(main.emission.rateOverTime, 0.0f);
    EXPECT_FLOAT_EQ(main.main.startLifetime, kLifeTime);
    // The yaw is set in degrees on the transform but expected in radians on the particle, so 90
    // becomes about 1.5708.
    EXPECT_NEAR(main.main.startRotationY, 90 * engine::Mathf::Deg2Rad, 1e-4f);
    EXPECT_FLOAT_EQ(main.main.startSizeX, 1.0f);  // 3 cells: 1, not 1.5
    EXPECT_FLOAT_EQ(main.main.startSizeY, kHeightInterior);
    // The 5 cells are halved in whole numbers as well, giving 2 and not 2.5.
    EXPECT_FLOAT_EQ(main.main.startSizeZ, 2.0f);
    EXPECT_FLOAT_EQ(main.main.startSpeedMultiplier, 0.0f);
    EXPECT_FALSE(main.main.loop);
    EXPECT_TRUE(main.colorOverLifetime.enabled);
    ASSERT_NE(main.Renderer(), nullptr);
    EXPECT_EQ(main.Renderer()->GetMaterial()->Name(), "Materials/MT_Particle_Dust");
    EXPECT_EQ(main.Renderer()->renderMode, ParticleSystemRenderMode::Mesh);
    EXPECT_EQ(main.Renderer()->mesh, "Meshes/ME_Particle_DustCloud");
    EXPECT_EQ(main.Renderer()->alignment, ParticleSystemRenderSpace::World);

    for (int i = 1; i <= 2; ++i) {
        ParticleSystem& sub = *systems[static_cast<size_t>(i)];
        // The names count from zero while the list holds the main system at index 0, so systems[1]
        // is called Mesh_0.
        EXPECT_EQ(sub.gameObject()->Name(), "SubParticleSystem_Mesh_" + std::to_string(i - 1));
        EXPECT_EQ(sub.transform()->Parent(), main.transform());
        EXPECT_FLOAT_EQ(sub.main.startSizeMultiplier, 1.02f);
        EXPECT_FLOAT_EQ(sub.shape.radius, 0.001f);
        EXPECT_NEAR(sub.main.startRotationY, 90 * engine::Mathf::Deg2Rad, 1e-4f);
        EXPECT_EQ(sub.Renderer()->GetMaterial()->Name(), "Materials/MT_Particle_DustSmall");
        EXPECT_EQ(sub.Renderer()->mesh, i == 1 ? "Meshes/Body" : "Meshes/Screen");
    }
    // The screen sits at (0.5, 1, -0.5) in its view: raised by 0.1 inside the terminal.
    EXPECT_NEAR(systems[2]->transform()->LocalPosition().y, 1.1f, 1e-5f);
    // The body ends at the bare lift of 0.1, without the extra 1 that the screen's own height
    // adds.
    EXPECT_NEAR(systems[1]->transform()->LocalPosition().y, 0.1f, 1e-5f);
    for (ParticleSystem* s : systems) EXPECT_EQ(s->EmittedCount(), 1);

    // A second launch builds nothing and emits again.
    particles.LaunchParticleSystemAnimation();
    ASSERT_EQ(particles.ParticleSystems().size(), 3u);
    for (ParticleSystem* s : particles.ParticleSystems()) EXPECT_EQ(s->EmittedCount(), 2);
}

TEST_F(ParticlesFixture, AnExteriorKindUsesTheExteriorHeightAndRaisesMeshesByOne) {
    ViewFixture f(BuildableCategory::Tarmac, 4, 6);
    f.buildable->BuildableParticles().LaunchParticleSystemAnimation();
    const auto systems = f.buildable->BuildableParticles().ParticleSystems();
    ASSERT_EQ(systems.size(), 3u);
    // Even sizes halve exactly: 4 cells give 2 and 6 cells give 3.
    EXPECT_FLOAT_EQ(systems[0]->main.startSizeX, 2.0f);
    EXPECT_FLOAT_EQ(systems[0]->main.startSizeY, kHeightExterior);
    EXPECT_FLOAT_EQ(systems[0]->main.startSizeZ, 3.0f);
    // The screen's own height of 1 plus the exterior lift of 1 gives 2, against 1.1 for the
    // interior view.
    EXPECT_NEAR(systems[2]->transform()->LocalPosition().y, 2.0f, 1e-5f);
}

TEST_F(ParticlesFixture, AViewWithoutMeshRenderersFlashesTheFootprintAlone) {
    ViewFixture f;
    // An empty renderer list leaves nothing to make sub systems from, but the main system must
    // still be built and emit.
    f.Parts().grey->SetMeshRenderers({});
    f.buildable->BuildableParticles().LaunchParticleSystemAnimation();
    const auto systems = f.buildable->BuildableParticles().ParticleSystems();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->EmittedCount(), 1);
}

TEST(BuildableParticlesTest, WithoutTheSettingsTheFlashIsReportedAndSkipped) {
    engine::LogCapture log;
    ViewFixture f;
    f.buildable->BuildableParticles().LaunchParticleSystemAnimation();
    EXPECT_TRUE(f.buildable->BuildableParticles().ParticleSystems().empty());
    bool reported = false;
    // One matching error is enough, so other errors logged during the launch do not fail the test.
    for (const std::string& m : log.Messages(engine::LogType::Error))
        reported = reported || m.find("No BuildableParticlesInfo") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace airport
