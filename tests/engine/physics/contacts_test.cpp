#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Steps one fixed step per frame.
void Step(Runtime& rt, int n = 1) {
  for (int i = 0; i < n; ++i) rt.Frame(0.02f);
}

TEST(PhysicsContacts, TriggerEnterStayEveryStepThenExit) {
  Runtime rt;
  GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* mover = Box("mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
  Rigidbody* rb = Body(mover, false, false);
  auto* log = mover->AddComponent<Recorder>();
  Step(rt);
  rb->SetVelocity({10, 0, 0});  // crosses the zone (2 wide) in about 13 steps
  Step(rt, 60);
  ASSERT_FALSE(log->log.empty());
  EXPECT_EQ(log->log.front(), "TE:zone");
  EXPECT_EQ(log->log[1], "TS:zone");
  EXPECT_EQ(log->log.back(), "TX:zone");
  EXPECT_EQ(log->Count("TE:zone"), 1);
  EXPECT_EQ(log->Count("TX:zone"), 1);
  // Inside for (2 + 0.5) / (10 * 0.02) ~ 12 steps: a stay every one of them.
  EXPECT_GE(log->Count("TS:zone"), 10);
  EXPECT_LE(log->Count("TS:zone"), 14);
  EXPECT_EQ(zoneLog->Count("TE:mover"), 1);
}

TEST(PhysicsContacts, KinematicBodyTriggersAndStaticPairsDoNot) {
  Runtime rt;
  GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* kin = Box("kin", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Body(kin, true);
  Box("static", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
  Step(rt, 3);
  EXPECT_EQ(zoneLog->Count("TE:kin"), 1);
  EXPECT_EQ(zoneLog->Count("TS:kin"), 3);
  EXPECT_EQ(zoneLog->Count("TE:static"), 0);
  EXPECT_EQ(kin->transform().position(), Vector3(0, 0, 0));  // kinematic: gravity does not move it
}

TEST(PhysicsContacts, CollisionEnterStayExitWithContactPoints) {
  Runtime rt;
  Box("ground", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* cube = Box("cube", {0, 1, 0}, {1, 1, 1});
  Body(cube);
  auto* log = cube->AddComponent<Recorder>();
  Step(rt, 60);
  ASSERT_FALSE(log->log.empty());
  EXPECT_EQ(log->log.front(), "CE:ground");
  EXPECT_GT(log->Count("CS:ground"), 10);
  ASSERT_FALSE(log->lastContacts.empty());
  // Normals point from the ground toward the cube; points sit on the ground's top.
  EXPECT_GT(log->lastContacts[0].normal.y, 0.9f);
  EXPECT_NEAR(log->lastContacts[0].point.y, 0.0f, 0.05f);
  EXPECT_NEAR(cube->transform().position().y, 0.5f, 0.05f);
  cube->GetComponent<Rigidbody>()->SetVelocity({0, 8, 0});
  Step(rt, 10);
  EXPECT_EQ(log->log.back(), "CX:ground");
}

TEST(PhysicsContacts, ChildCollidersActAsPartsAndReportToBothObjects) {
  Runtime rt;
  Box("zone", {0, 0, 0}, {1, 1, 1}, true);
  GameObject* root = GameObject::Create("root");
  root->transform().SetPosition({0, 0, -3});
  Rigidbody* rb = Body(root, false, false);
  auto* rootLog = root->AddComponent<Recorder>();
  GameObject* blade = GameObject::Create("blade", &root->transform());
  blade->transform().SetLocalPosition({0, 0, 1});
  blade->AddComponent<BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
  auto* bladeLog = blade->AddComponent<Recorder>();
  Step(rt);
  EXPECT_EQ(blade->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
  rb->SetVelocity({0, 0, 5});
  Step(rt, 30);
  EXPECT_EQ(bladeLog->Count("TE:zone"), 1);
  EXPECT_EQ(rootLog->Count("TE:zone"), 1);
  // The child moved with its body.
  EXPECT_NEAR(blade->transform().position().z, root->transform().position().z + 1, 1e-4f);
}

TEST(PhysicsContacts, DestroyedOrDeactivatedObjectsEndContactsSilently) {
  struct Case {
    const char* name;
    bool destroy;
    int stays;  // a deferred destroy still sees the next frame's step
  };
  for (const Case& c : {Case{"destroy", true, 3}, Case{"deactivate", false, 2}}) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* zoneLog = zone->AddComponent<Recorder>();
    GameObject* thing = Box("thing", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Body(thing, true);
    Step(rt, 2);
    ASSERT_EQ(zoneLog->Count("TE:thing"), 1);
    if (c.destroy) Destroy(thing);
    else thing->SetActive(false);
    Step(rt, 3);
    EXPECT_EQ(zoneLog->Count("TX:thing"), 0);
    EXPECT_EQ(zoneLog->Count("TS:thing"), c.stays);
  }
}

TEST(PhysicsContacts, DestroyingFromACallbackIsSafe) {
  class Eater : public Component {
   public:
    void OnTriggerEnter(Collider& o) override { DestroyImmediate(&o.gameObject()); }
  };
  Runtime rt;
  GameObject* zone = Box("zone", {0, 0, 0}, {3, 3, 3}, true);
  zone->AddComponent<Eater>();
  for (int i = 0; i < 3; ++i) Body(Box("crumb" + std::to_string(i), {i * 0.5f - 0.5f, 0, 0}, {0.2f, 0.2f, 0.2f}), true);
  Step(rt, 3);
  EXPECT_EQ(GameObject::Find("crumb0"), nullptr);
  EXPECT_EQ(GameObject::Find("crumb2"), nullptr);
}

TEST(PhysicsContacts, LayerMatrixSkipsIgnoredPairs) {
  SettingsGuard guard;
  Runtime rt;
  Physics::IgnoreLayerCollision(8, 9);
  GameObject* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, true);
  zone->SetLayer(8);
  auto* zoneLog = zone->AddComponent<Recorder>();
  GameObject* a = Box("a", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  a->SetLayer(9);
  Body(a, true);
  Step(rt, 2);
  EXPECT_EQ(zoneLog->Count("TE:a"), 0);
  a->SetLayer(0);
  Step(rt, 2);
  EXPECT_EQ(zoneLog->Count("TE:a"), 1);
}

TEST(PhysicsContacts, FastThinBladeTriggerCatchesThinBoard) {
  // 30 m/s moves 0.6 per step: the 2 cm blade trigger would skip a 2 cm board.
  Runtime rt;
  Box("board", {0, 0, 0}, {1, 1, 0.02f});
  GameObject* knife = GameObject::Create("knife");
  knife->transform().SetPosition({0, 0, -2});
  Rigidbody* rb = Body(knife, false, false);
  GameObject* blade = GameObject::Create("blade", &knife->transform());
  blade->AddComponent<BoxCollider>(Vector3(0.1f, 0.1f, 0.02f))->SetIsTrigger(true);
  auto* log = blade->AddComponent<Recorder>();
  rt.Frame(0.02f);
  rb->SetVelocity({0, 0, 30});
  Step(rt, 10);
  EXPECT_EQ(log->Count("TE:board"), 1);
  EXPECT_GE(log->Count("TS:board"), 1);
}

TEST(PhysicsContacts, FastKinematicBodyIsCaughtByAThinTrigger) {
  // 0.6 a step steps a 10 cm body over a 2 cm trigger: only the sweep sees it pass.
  Runtime rt;
  GameObject* board = Box("board", {0, 0, 0}, {1, 1, 0.02f}, true);
  auto* boardLog = board->AddComponent<Recorder>();
  GameObject* mover = Box("mover", {0, 0, -2.1f}, {0.1f, 0.1f, 0.1f});
  Rigidbody* rb = Body(mover, true);
  for (int i = 1; i <= 8; ++i) {
    rb->MovePosition({0, 0, -2.1f + 0.6f * static_cast<float>(i)});
    Step(rt);
  }
  EXPECT_EQ(boardLog->Count("TE:mover"), 1);
}

// A large moving volume passing over small markers, as the scenery's activation volume does:
// each marker is reported once on the way in, at every step while inside (most of them with
// the marker held whole, where no closest-point test runs) and once on the way out, whether
// it was already inside when the volume appeared or entered later.
TEST(PhysicsContacts, AVolumeHoldingSmallTriggersReportsThemEveryStep) {
  Runtime rt;
  GameObject* volume = Box("volume", {-3, 0, 0}, {10, 10, 10}, true);
  Rigidbody* rb = Body(volume, true);
  auto* log = volume->AddComponent<Recorder>();
  for (const auto& [name, x] : {std::pair{"inside", -3.0f}, std::pair{"ahead", 12.0f}}) {
    GameObject* marker = GameObject::Create(name);
    marker->transform().SetPosition({x, 0, 0});
    marker->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
  }
  // 0.5 a step: "inside" leaves after about 11 steps; "ahead" is met after about 20 and
  // stays inside for about 21.
  for (int i = 1; i <= 60; ++i) {
    rb->MovePosition({-3 + 0.5f * static_cast<float>(i), 0, 0});
    Step(rt);
  }
  for (const char* name : {"inside", "ahead"}) {
    SCOPED_TRACE(name);
    const std::string n = name;
    EXPECT_EQ(log->Count("TE:" + n), 1);
    EXPECT_EQ(log->Count("TX:" + n), 1);
  }
  EXPECT_GE(log->Count("TS:inside"), 9);
  EXPECT_LE(log->Count("TS:inside"), 13);
  EXPECT_GE(log->Count("TS:ahead"), 19);
  EXPECT_LE(log->Count("TS:ahead"), 23);
}

}  // namespace

