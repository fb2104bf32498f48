/*
 * Checks the engine's maths against results worked out by hand: rotations, scalar helpers, seeded
 * random numbers and transforms under a parent. The rotation tests pin down the sign and order
 * conventions, and the transform test relies on the same ones. The value tests need no set-up,
 * while the transform test creates a Runtime before its game objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, PositivePitchTurnsUpTowardForward) {
  const Quaternion q = Quaternion::Euler(90, 0, 0);
  ExpectNear(q * Vector3::up(), Vector3::forward());
  ExpectNear(q * Vector3::forward(), Vector3::down());
}

TEST(Quaternion, YawTurnsForwardTowardRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(Quaternion, EulerOrderIsRollThenPitchThenYaw) {
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  const Quaternion manual = Quaternion::AngleAxis(40, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                            Quaternion::AngleAxis(50, Vector3::forward());
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(q, manual)), 1.0f, 1e-6f);
}

struct EulerCase {
  Vector3 in;
  Vector3 expected;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, AnglesComeBackIn0To360) {
  const auto c = GetParam();
  // The tolerance is far looser than the default 1e-4 because recovering angles loses precision,
  // most of all near a pitch of 90, which is one of the cases.
  ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.expected, 2e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerReadBack,
                         ::testing::Values(EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-10, 0, 0}, {350, 0, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{0, 0, 370}, {0, 0, 10}},
                                           EulerCase{{350, 180, 5}, {350, 180, 5}},
                                           EulerCase{{90, 0, 0}, {90, 0, 0}},
                                           EulerCase{{0, 0, 0}, {0, 0, 0}}));

TEST(Quaternion, SlerpAndLerpHitTheEndsAndHalfway) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)), 0, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Lerp(a, b, 1.5f), b), 0, 1e-2f);  // clamped
  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
  const Vector3 d = Vector3(1, 0, 1).normalized();
  ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d);
  // Straight up is the awkward direction for building a rotation, since a world-up reference is
  // then parallel to the view and their cross product vanishes.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Mathf, EngineHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  // The range is empty, so a plain (value - a) / (b - a) would divide by zero; the rule is to
  // return 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 3), 0);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 15), 1);
  EXPECT_FLOAT_EQ(Mathf::Clamp(-2.0f, 0.0f, 1.0f), 0);
  // The difference goes the short way across 360: from 350 to 10 is +20, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  // A half does not always round up: 2.5 gives 2, where std::round would give 3.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  for (float x = 0; x < 5; x += 0.37f) {
    const float n = Mathf::PerlinNoise(x + 0.2f, x);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
  }
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
  Random::InitState(42);
  const int a = Random::Range(0, 1000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000), a);
  for (int i = 0; i < 2000; ++i) {
    // The integer overload excludes its upper bound, so this yields 3, 4 or 5; the float overload
    // below may reach its upper bound.
    const int r = Random::Range(3, 6);
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 6);
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
  }
  // Equal bounds leave no integer to pick under the exclusive rule, and the call then returns the
  // lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Transform, WorldAndLocalThroughParents) {
  Runtime rt;
  GameObject* p = GameObject::Create("p");
  p->transform().SetPosition({0, 0, 10});
  p->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  p->transform().SetLocalScale({2, 2, 2});
  GameObject* c = GameObject::Create("c", &p->transform());
  c->transform().SetLocalPosition({0, 0, 1});
  // Scale applies first, then rotation, then translation: local (0,0,1) doubles to (0,0,2), the 90
  // degree yaw turns it to (2,0,0), and the parent's position makes it (2,0,10).
  ExpectNear(c->transform().position(), {2, 0, 10});
  c->transform().SetParent(nullptr);
  // Changing the parent keeps the world pose, so the local values are recomputed: detached, the
  // child takes over the scale of 2, and reattached it returns to (0,0,1).
  ExpectNear(c->transform().position(), {2, 0, 10});
  ExpectNear(c->transform().lossyScale(), {2, 2, 2});
  c->transform().SetParent(&p->transform());
  ExpectNear(c->transform().localPosition(), {0, 0, 1});
  EXPECT_EQ(p->transform().Find("c"), &c->transform());
}

}  // namespace
