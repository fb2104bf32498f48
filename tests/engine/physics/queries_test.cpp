#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class PhysicsQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    ground = Box("ground", {0, 0, 0}, {10, 1, 10});
    ground->SetLayer(8);
    crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    crate->SetLayer(9);
    zone = Box("zone", {0, 6, 0}, {1, 1, 1}, true);
  }
  SettingsGuard guard;
  Runtime rt;
  GameObject* ground = nullptr;
  GameObject* crate = nullptr;
  GameObject* zone = nullptr;
};

TEST_F(PhysicsQueries, RaycastHonoursMasksAndTriggers) {
  struct Case {
    int mask;
    QueryTriggerInteraction q;
    const char* expected;  // nearest from above, or "" for no hit
    float y;
  };
  const Case cases[] = {
      {Physics::AllLayers, QueryTriggerInteraction::Collide, "zone", 6.5f},
      {Physics::AllLayers, QueryTriggerInteraction::Ignore, "crate", 3.5f},
      {1 << 8, QueryTriggerInteraction::Ignore, "ground", 0.5f},
      {1 << 7, QueryTriggerInteraction::Collide, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    RaycastHit hit;
    const bool got = Physics::Raycast({0, 20, 0}, Vector3::down(), hit, 30, c.mask, c.q);
    ASSERT_EQ(got, c.expected[0] != 0);
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.point.y, c.y, 1e-3f);
    EXPECT_NEAR(hit.distance, 20 - c.y, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.99f);
  }
  EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::down(), 10, Physics::AllLayers));
  EXPECT_EQ(Physics::RaycastAll({0, 20, 0}, Vector3::down(), 30).size(), 3u);
}

TEST_F(PhysicsQueries, BoxCastAndOverlapBox) {
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::BoxCast({2, 20, 0}, {3, 1, 1}, Vector3::down(), hit, Quaternion::identity(), 23, 1 << 9));
  EXPECT_EQ(hit.collider->gameObject().name(), "crate");  // the box is wide enough to catch it off-centre
  EXPECT_NEAR(hit.distance, 20 - 1 - 3.5f, 0.05f);
  EXPECT_FALSE(
      Physics::BoxCast({5, 20, 0}, {1, 1, 1}, Vector3::down(), hit, Quaternion::identity(), 23, 1 << 9));

  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapBox({0, 2, 0}, {1, 2, 1})), (std::vector<std::string>{"ground", "crate"}));
  EXPECT_EQ(names(Physics::OverlapBox({0, 2, 0}, {1, 2, 1}, Quaternion::identity(), 1 << 9)),
            (std::vector<std::string>{"crate"}));
  EXPECT_EQ(names(Physics::OverlapBox({0, 6, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::identity(),
                                      Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{}));
  // A turned box: what lies in its corner of the world-aligned bounds is outside it.
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  EXPECT_EQ(names(Physics::OverlapBox({0, 3, 0}, {1.2f, 1, 1.2f}, turned, 1 << 9)),
            (std::vector<std::string>{"crate"}));
  EXPECT_EQ(names(Physics::OverlapBox({1.6f, 3, 1.6f}, {1.2f, 1, 1.2f}, turned, 1 << 9)),
            (std::vector<std::string>{}));
  // Boxes reaching into the query box from outside it, and one a hair short of it.
  GameObject* board = Box("board", {20, 0, 0}, {6, 0.1f, 0.4f});
  board->transform().SetRotation(Quaternion::Euler(0, 30, 20));
  Box("beam", {20, 1.2f, 0}, {0.5f, 0.5f, 8});
  Box("short", {22.06f, 0, 0}, {2, 2, 2});
  EXPECT_EQ(names(Physics::OverlapBox({20, 0, 0}, {1, 1, 1})), (std::vector<std::string>{"board", "beam"}));
  // A moved static collider is found where it now is.
  crate->transform().SetPosition({4, 3, 4});
  EXPECT_EQ(names(Physics::OverlapBox({4, 3, 4}, {0.2f, 0.2f, 0.2f})), (std::vector<std::string>{"crate"}));
}

// The sync brings over only the standalone colliders that moved: every way a pose changes
// through the hierarchy must reach it.
TEST_F(PhysicsQueries, StaticCollidersMovedThroughTheHierarchyAreFoundWhereTheyAre) {
  GameObject* rig = GameObject::Create("rig");
  GameObject* holder = GameObject::Create("holder", &rig->transform());
  GameObject* wall = Box("wall", {20, 1, 0}, {1, 1, 1});
  wall->transform().SetParent(&holder->transform());
  auto hitAt = [](float x) {
    RaycastHit hit;
    return Physics::Raycast({x, 20, 0}, Vector3::down(), hit, 30, 1 << 0, QueryTriggerInteraction::Ignore) &&
           hit.collider->gameObject().name() == "wall";
  };
  ASSERT_TRUE(hitAt(20));
  rig->transform().SetPosition({10, 0, 0});  // two levels up
  EXPECT_TRUE(hitAt(30));
  EXPECT_FALSE(hitAt(20));
  rt.Frame(0.02f);
  holder->transform().SetLocalScale({1, 1, 1});   // the same bits: nothing moves
  holder->transform().SetParent(nullptr, false);  // the rig's offset is gone
  EXPECT_TRUE(hitAt(20));
  wall->transform().SetParent(&rig->transform(), false);  // local 20 under the rig at 10
  EXPECT_TRUE(hitAt(30));
  rt.Frame(0.02f);
  rig->transform().SetLocalScale({2, 1, 1});  // scales the wall's place and size
  EXPECT_TRUE(hitAt(50.8f));
  EXPECT_FALSE(hitAt(30));
}

// Between steps a query refreshes the bounds of what is awake only: a falling body and the
// trigger riding on it are found where the last step left them.
TEST_F(PhysicsQueries, BodiesAndTheirTriggersAreFoundWhereTheLastStepLeftThem) {
  GameObject* faller = Box("faller", {30, 10, 0}, {1, 1, 1});
  Body(faller);
  GameObject* sensor = Box("sensor", {30, 10, 0}, {0.5f, 0.5f, 0.5f}, true);
  sensor->transform().SetParent(&faller->transform());
  for (int i = 0; i < 30; ++i) rt.Frame(0.02f);
  const float y = faller->transform().position().y;
  ASSERT_LT(y, 9.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({25, y, 0}, Vector3::right(), hit, 10, Physics::AllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject().name(), "faller");
  const auto inside = Physics::OverlapBox({30, y, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(),
                                          Physics::AllLayers, QueryTriggerInteraction::Collide);
  EXPECT_EQ(inside.size(), 2u);
}

TEST_F(PhysicsQueries, ClosestPointAndLayerNames) {
  const Vector3 p = crate->GetComponent<Collider>()->ClosestPoint({3, 3, 0});
  EXPECT_NEAR(p.x, 0.5f, 1e-3f);
  EXPECT_NEAR(p.y, 3.0f, 1e-3f);
  EXPECT_EQ(crate->GetComponent<Collider>()->ClosestPoint({0.1f, 3, 0}), Vector3(0.1f, 3, 0));
  LayerMask::SetLayerName(8, "Ground");
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
  EXPECT_EQ(LayerMask::LayerToName(8), "Ground");
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Default"}), (1 << 8) | 1);
}

}  // namespace
