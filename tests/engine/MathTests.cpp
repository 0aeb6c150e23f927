// Math types and the transform hierarchy: known values of the engine's conventions (Euler order
// z-x-y, banker's rounding, Sign(0) == 1, tolerant equality) and world/local conversions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/support/Probe.h"
#include "engine/Debug.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/Vector4.h"

namespace airport::engine {

// These overloads must stay in the namespace of the math types, outside the unnamed one:
// GoogleTest finds PrintTo by argument-dependent lookup, which would not look in there. Without
// them failures would not show the values in this form.
void PrintTo(const Vector3& v, std::ostream* os) { *os << v.ToString(); }
void PrintTo(const Quaternion& q, std::ostream* os) { *os << q.ToString(); }

namespace {

// Compares component by component with an absolute tolerance, for results that pass through
// several rotations and may drift further than the == of Vector3 accepts.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CoreMathf, RoundingSignAndClampingEdgeCases) {
    struct IntCase {
        const char* what;
        int actual;
        int expected;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 while both 1.5 and 2.5 give 2; anything past
    // the half rounds as usual, as 2.51 shows. FloorToInt goes towards minus infinity, so -0.5
    // gives -1 rather than 0.
    for (const IntCase& c : {IntCase{"RoundToInt(0.5)", Mathf::RoundToInt(0.5f), 0},
                             IntCase{"RoundToInt(1.5)", Mathf::RoundToInt(1.5f), 2},
                             IntCase{"RoundToInt(2.5)", Mathf::RoundToInt(2.5f), 2},
                             IntCase{"RoundToInt(-0.5)", Mathf::RoundToInt(-0.5f), 0},
                             IntCase{"RoundToInt(-1.5)", Mathf::RoundToInt(-1.5f), -2},
                             IntCase{"RoundToInt(2.51)", Mathf::RoundToInt(2.51f), 3},
                             IntCase{"FloorToInt(-0.5)", Mathf::FloorToInt(-0.5f), -1},
                             IntCase{"CeilToInt(-0.5)", Mathf::CeilToInt(-0.5f), 0},
                             IntCase{"CeilToInt(1.0001)", Mathf::CeilToInt(1.0001f), 2},
                             IntCase{"Clamp int", Mathf::Clamp(7, 0, 5), 5}})
        EXPECT_EQ(c.actual, c.expected) << c.what;

    struct FloatCase {
        const char* what;
        float actual;
        float expected;
    };
    // Some values worked out: Repeat(-1, 3) adds one length and gives 2, and PingPong(4, 3) goes
    // up to 3 and comes back by 1 to 2. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    // DeltaAngle takes the short way round, so 350 to 10 is +20, not -340.
    for (const FloatCase& c : {
             // Zero of either sign counts as positive for Sign. InverseLerp with equal ends has no
             // range to divide by and must give 0, not NaN.
             FloatCase{"Sign(0)", Mathf::Sign(0.0f), 1.0f},
             FloatCase{"Sign(-0)", Mathf::Sign(-0.0f), 1.0f},
             FloatCase{"Sign(-3)", Mathf::Sign(-3.0f), -1.0f},
             FloatCase{"Clamp01(1.5)", Mathf::Clamp01(1.5f), 1.0f},
             FloatCase{"Clamp01(-2)", Mathf::Clamp01(-2.0f), 0.0f},
             FloatCase{"Lerp clamps", Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f},
             FloatCase{"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
             FloatCase{"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
             FloatCase{"InverseLerp equal ends", Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
             FloatCase{"InverseLerp clamps", Mathf::InverseLerp(0.0f, 1.0f, 5.0f), 1.0f},
             FloatCase{"MoveTowards reaches", Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f},
             FloatCase{"MoveTowards steps", Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f},
             FloatCase{"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
             FloatCase{"Repeat wraps", Mathf::Repeat(7.5f, 2.5f), 0.0f},
             FloatCase{"PingPong up", Mathf::PingPong(1.0f, 3.0f), 1.0f},
             FloatCase{"PingPong back", Mathf::PingPong(4.0f, 3.0f), 2.0f},
             FloatCase{"SmoothStep middle", Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f},
             FloatCase{"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
             FloatCase{"DeltaAngle wraps", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
             FloatCase{"DeltaAngle negative", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
             FloatCase{"Deg2Rad", 180.0f * Mathf::Deg2Rad, Mathf::PI},
         })
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the operands: a difference of about 1e-4 passes at 1000, while the
    // smaller 1e-5 is too much next to zero.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Epsilon is a denormal, positive but far below the smallest normal float of about 1.2e-38. It
    // is no use as a general comparison tolerance.
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_LT(Mathf::Epsilon, 1e-44f);
}

TEST(CoreVector, ToleranceArithmeticAndHelpers) {
    // Equality is tolerant: a difference of 1e-6 counts as equal and 1e-4 does not. The EXPECT_EQ
    // checks on vectors below use this same operator and so accept small rounding errors.
    EXPECT_TRUE(Vector3(1, 0, 0) == Vector3(1.000001f, 0, 0));
    EXPECT_FALSE(Vector3(1, 0, 0) == Vector3(1.0001f, 0, 0));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000001f, 2));
    EXPECT_FALSE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.01f));
    // (1,2,3) + (2,2,2) - (0,0,3) = (3,4,2).
    EXPECT_EQ(Vector3(1, 2, 3) + Vector3(1, 1, 1) * 2.0f - Vector3(0, 0, 6) / 2.0f, Vector3(3, 4, 2));
    // Right cross up gives forward, which fixes the sign convention of Cross; swapping the
    // operands would give back.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).SqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector3(0, 0, 5).Normalized(), Vector3::forward());
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero()) << "too short to normalise";
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(0, 3, 4)), 5.0f);
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(10, 0, 0), 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // A step longer than the remaining distance stops at the target instead of overshooting.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3::right()), 90.0f);
    EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2::one(), 0.5f), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    EXPECT_THROW((void)Vector3()[3], std::out_of_range);
}

TEST(CoreQuaternion, EulerAppliesZThenXThenY) {
    // Each single-axis rotation, and a combination that tells the order apart: rotating up about
    // z gives left, and only then rotating about y gives forward.
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // In the fifth case x turns up into forward, then y turns forward into right. With y first, up
    // would not move and the result would be forward, so this case separates x from y.
    for (const Case& c : {Case{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                          Case{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                          Case{{0, 0, 90}, Vector3::right(), Vector3::up()},
                          Case{{0, 90, 90}, Vector3::up(), Vector3::forward()},
                          Case{{90, 90, 0}, Vector3::up(), Vector3::right()},
                          Case{{0, 180, 0}, Vector3::forward(), Vector3::back()}})
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);

    // A product applies its rightmost factor first: z by -70, then x by 25, then y by 40.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(25, Vector3::right()) *
                                Quaternion::AngleAxis(-70, Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(25, 40, -70), composed);
}

TEST(CoreQuaternion, EulerAnglesConvertBackIntoZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Angles come back in 0 to 360, so -30 is reported as 330 and 450 as 90. The x inputs stay
    // between -90 and 90, where the split into three angles is unique; 89 comes close to that
    // limit.
    for (const Case& c : {Case{{30, 45, 60}, {30, 45, 60}}, Case{{-30, -45, -60}, {330, 315, 300}},
                          Case{{0, 450, 0}, {0, 90, 0}}, Case{{10, 200, 300}, {10, 200, 300}},
                          Case{{0, 0, 0}, {0, 0, 0}}, Case{{89, 0, 0}, {89, 0, 0}}})
        ExpectNear(Quaternion::Euler(c.euler).EulerAngles(), c.expected, 2e-3f);
    // At the pole the rotation is kept even though the split between y and z is not.
    const Quaternion pole = Quaternion::Euler(90, 30, 20);
    // With x at 90, y and z turn about the same axis and only their combination is fixed. The
    // check therefore compares rotations, not the three angles.
    EXPECT_EQ(Quaternion::Euler(pole.EulerAngles()), pole);
    EXPECT_NEAR(pole.EulerAngles().x, 90.0f, 1e-2f);
}

TEST(CoreQuaternion, LookRotationSlerpAngleInverse) {
    ExpectNear(Quaternion::LookRotation(Vector3::right()).EulerAngles(), {0, 90, 0});
    ExpectNear(Quaternion::LookRotation(Vector3(0, 0, -1)) * Vector3::forward(), Vector3::back());
    ExpectNear(Quaternion::LookRotation(Vector3(1, 1, 0)) * Vector3::forward(), Vector3(1, 1, 0).Normalized());
    // A zero vector gives no direction to look in, so the result is the identity; a zero axis for
    // AngleAxis is treated the same way below.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b) << "clamped";
    EXPECT_EQ(Quaternion::Inverse(b) * b, Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(CoreTransform, WorldAndLocalThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("Parent");
    Transform* p = parent->transform();
    p->SetPosition({1, 2, 3});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    Transform* c = GameObject::Create("Child", p)->transform();
    c->SetLocalPosition({1, 0, 0});

    ExpectNear(c->Position(), {1, 2, 1});  // (1,2,3) + rotate(2,0,0) by 90 about y = (0,0,-2)
    ExpectNear(p->TransformPoint({1, 0, 0}), {1, 2, 1});
    // Undoes the parent's steps in reverse: subtracting the position gives (0,0,-2), rotating back
    // gives (2,0,0), and dividing by the scale gives (1,0,0).
    ExpectNear(p->InverseTransformPoint({1, 2, 1}), {1, 0, 0});
    // A direction is only rotated and keeps its length. TransformVector below also applies the
    // scale, so (1,0,0) becomes (0,0,-2), and neither adds the position.
    ExpectNear(p->TransformDirection(Vector3::forward()), Vector3::right());
    ExpectNear(p->TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(p->InverseTransformVector({0, 0, -2}), {1, 0, 0});
    ExpectNear(c->LossyScale(), {2, 2, 2});

    c->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(c->EulerAngles(), {0, 180, 0});
    ExpectNear(c->Forward(), Vector3::back());
    c->SetRotation(Quaternion::identity());
    // To cancel the parent's 90 about y the local rotation must be -90, which is reported as 270.
    ExpectNear(c->LocalEulerAngles(), {0, 270, 0});

    c->SetPosition({5, 5, 5});
    ExpectNear(c->Position(), {5, 5, 5});
    // From the parent, (5,5,5) is (4,3,2) away; rotating back and halving gives the local position
    // (-1, 1.5, 2).
    ExpectNear(c->LocalPosition(), p->InverseTransformPoint({5, 5, 5}));

    // Re-parenting keeps the world pose by default, the local pose when asked.
    c->SetParent(nullptr);
    ExpectNear(c->Position(), {5, 5, 5});
    EXPECT_EQ(c->Rotation(), Quaternion::identity());
    ExpectNear(c->LocalScale(), {2, 2, 2});  // the old parent's scale is folded in
    c->SetParent(p);
    ExpectNear(c->Position(), {5, 5, 5});
    ExpectNear(c->LocalScale(), {1, 1, 1});
    c->SetParent(nullptr, false);
    // Without a parent, local and world position are the same. The kept local position now counts
    // as world position, so the child has moved away from (5,5,5).
    ExpectNear(c->Position(), c->LocalPosition());
    c->SetParent(p, false);
    ExpectNear(c->Position(), p->TransformPoint(c->LocalPosition()));

    // LookAt, Translate and Rotate.
    Transform* eye = GameObject::Create("Eye")->transform();
    eye->LookAt(Vector3(10, 0, 0));
    ExpectNear(eye->Forward(), Vector3::right());
    ExpectNear(eye->EulerAngles(), {0, 90, 0});
    // Translate works in the object's own space by default: the eye faces right, so forward moves
    // it along world x. With Space::World the next call moves it along world z.
    eye->Translate(Vector3::forward());
    ExpectNear(eye->Position(), {1, 0, 0});
    eye->Translate(Vector3::forward(), Space::World);
    ExpectNear(eye->Position(), {1, 0, 1});
    // The turn adds to the current yaw of 90, giving 180, so the eye faces back.
    eye->Rotate({0, 90, 0});
    ExpectNear(eye->Forward(), Vector3::back());
}

TEST(CoreTransform, HierarchyOrderAndBadParenting) {
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", root)->transform();
    Transform* cc = GameObject::Create("C", root)->transform();
    EXPECT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_THROW(root->GetChild(3), std::out_of_range);
    // The order becomes C, A, B, which puts A at index 1. Moving A to the end then gives C, B, A.
    cc->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), cc);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(a->Root(), root);
    EXPECT_TRUE(a->IsChildOf(root));
    EXPECT_FALSE(root->IsChildOf(a));

    // The move would close a loop in the hierarchy, so it is refused with a logged error instead
    // of an exception and the old parent stays.
    root->SetParent(a);  // into its own descendant
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 1u);

    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(a->Parent(), nullptr);
    std::vector<std::string> names;
    for (GameObject* go : root->gameObject()->scene().GetRootGameObjects()) names.push_back(go->Name());
    // Detached children join the scene's roots after Root, in the sibling order they had. The list
    // is matched in full, so any other root object in the scene would fail the test.
    EXPECT_THAT(names, ::testing::ElementsAre("Root", "C", "B", "A"));
}

}  // namespace
}  // namespace airport::engine
