// Fixed steps of scaled time, the smooth damp and turning about a point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLoop.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "rx/Disposable.h"

namespace airport::engine {
namespace {

TEST(FixedUpdate, StepsFollowScaledTimeAndAStreamCountsFromItsSubscription) {
    std::vector<int64_t> seen;
    rx::Disposable subscription = FixedUpdate::EveryFixedUpdate().Subscribe([&](const int64_t& n) { seen.push_back(n); });
    EngineLoop::Step(1, 0.05);  // 0.05 s: two steps, 0.01 s carried
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
    EngineLoop::Step(1, 0.01);  // the carried 0.01 completes a third
    EXPECT_EQ(seen.size(), 3u);
    Time::SetTimeScale(0);
    EngineLoop::Step(5, 0.05);
    EXPECT_EQ(seen.size(), 3u) << "frozen time runs no step";
    Time::SetTimeScale(2);
    EngineLoop::Step(1, 0.02);
    EXPECT_EQ(seen.size(), 5u) << "twice the time scale, twice the steps";
    subscription.Dispose();
    EngineLoop::Step(1, 0.1);
    EXPECT_EQ(seen.size(), 5u);
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndKeepsItsVelocity) {
    // Critically damped: after one smoothing time about 60 % of the way, never past the target.
    Vector3 velocity;
    Vector3 at{0, 0, 0};
    const Vector3 target{10, 0, 0};
    float previous = 0;
    for (int i = 0; i < 12; ++i) {
        at = Vector3::SmoothDamp(at, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_GE(at.x, previous);
        EXPECT_LE(at.x, 10.0f);
        previous = at.x;
    }
    EXPECT_NEAR(at.x, 5.9f, 0.3f);
    EXPECT_GT(velocity.x, 0.0f);
    for (int i = 0; i < 600; ++i) at = Vector3::SmoothDamp(at, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    // A huge frame lands on the target, not beyond it.
    float v = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 1, v, 0.1f, Mathf::Infinity, 100.0f), 1.0f, 1e-4f);
    // The speed limit bounds the step.
    v = 0;
    EXPECT_LE(Mathf::SmoothDamp(0, 100, v, 0.5f, 2.0f, 0.1f), 1.0f + 1e-4f);
}

TEST(TransformRotateAround, TurnsPositionAndOrientationAboutThePoint) {
    Transform* t = GameObject::Create("Holder")->transform();
    t->SetPosition({10, 5, 0});
    t->RotateAround({0, 0, 0}, Vector3::up(), 90);
    EXPECT_NEAR(t->Position().x, 0, 1e-4f);
    EXPECT_NEAR(t->Position().y, 5, 1e-4f);
    EXPECT_NEAR(t->Position().z, -10, 1e-4f);
    EXPECT_NEAR(t->EulerAngles().y, 90, 1e-3f);
}

}  // namespace
}  // namespace airport::engine
