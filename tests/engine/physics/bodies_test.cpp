/*
 * Runs small scenes through the rigid body layer on top of Bullet and compares velocities and
 * poses with values worked out by hand. Each scene has its own Runtime, is built with Box and
 * Body, and advances by Frame(0.02f), one physics step, or by Run with a time in seconds. Gravity
 * is shared by the whole class rather than held by a scene, so tests that change it set it back at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/slice/MeshSlicer.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(PhysicsBodies, FrozenAxesHoldThroughVelocityWritesAndCollisions) {
  Runtime rt;
  GameObject* ramp = Box("ramp", {0, -1, 0}, {10, 1, 10});
  ramp->transform().SetEulerAngles({0, 0, 20});  // tilted: would push the body along x
  GameObject* go = Box("knife", {0.5f, 2, 0}, {0.3f, 0.3f, 0.3f});
  Rigidbody* rb = Body(go);
  rb->SetConstraints(FreezePositionX | FreezeRotationY | FreezeRotationZ);
  rt.Frame(0.02f);
  rb->SetVelocity({4, 3, 2});
  rb->SetAngularVelocity({1, 2, 3});
  EXPECT_EQ(rb->velocity().x, 0.0f);
  EXPECT_EQ(rb->angularVelocity().y, 0.0f);
  EXPECT_EQ(rb->angularVelocity().z, 0.0f);
  rb->AddForce({50, 0, 0}, ForceMode::VelocityChange);
  // The blast sits at larger x than the body and the force before it points along x, so both would
  // move it sideways; the frozen axis has to drop that part of each.
  rb->AddExplosionForce(100, {2, 2, 0}, 10, 0, ForceMode::VelocityChange);
  rt.Run(3);
  // Compared exactly on purpose: a frozen axis may not drift at all, even after three seconds of
  // contact with the ramp.
  EXPECT_EQ(go->transform().position().x, 0.5f);
  const Vector3 up = go->transform().up();
  EXPECT_NEAR(up.x, 0.0f, 1e-4f);  // only pitch about x is free
}

TEST(PhysicsBodies, VelocityChangeIgnoresMassForceDoesNot) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // after one step, 10 units along x, no gravity
  };
  // With 10 units on a mass of 5: a velocity change gives 10, an impulse 10 / 5 = 2, an
  // acceleration over one step 10 * 0.02 = 0.2, and a force 0.2 / 5 = 0.04.
  const Case cases[] = {{ForceMode::VelocityChange, 5, 10},
                        {ForceMode::Impulse, 5, 2},
                        {ForceMode::Acceleration, 5, 10 * 0.02f},
                        {ForceMode::Force, 5, 10 * 0.02f / 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Runtime rt;
    GameObject* go = Box("b", {}, {1, 1, 1});
    Rigidbody* rb = Body(go, false, false);
    rb->SetMass(c.mass);
    rb->SetAngularDrag(0);
    rt.Frame(0.02f);
    rb->AddForce({10, 0, 0}, c.mode);
    rt.Frame(0.02f);
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f);
  }
}

TEST(PhysicsBodies, ExplosionPushesAwayWithLinearFalloff) {
  Runtime rt;
  std::vector<Rigidbody*> bodies;
  const Vector3 spots[] = {{1, 0, 0}, {0, 0, -5}, {0, 3, 4}, {20, 0, 0}};
  for (Vector3 p : spots) bodies.push_back(Body(Box("p", p, {0.5f, 0.5f, 0.5f}), false, false));
  rt.Frame(0.02f);
  for (Rigidbody* rb : bodies) rb->AddExplosionForce(10, {}, 10, 0, ForceMode::VelocityChange);
  // No frame runs after the push, so this also checks that a velocity change shows at once.
  for (size_t i = 0; i < bodies.size(); ++i) {
    const float d = spots[i].magnitude();
    // The push fades linearly to zero at the radius of 10: distance 1 gives 9, distance 5 gives 5
    // (both the second spot and the 3-4-5 one), and distance 20 lies outside and gives 0.
    const float expected = d > 10 ? 0 : 10 * (1 - d / 10);
    EXPECT_NEAR(bodies[i]->velocity().magnitude(), expected, 1e-4f);
    if (expected > 0) {
      EXPECT_GT(Vector3::Dot(bodies[i]->velocity().normalized(), spots[i].normalized()), 0.9999f);
    }
  }
}

TEST(PhysicsBodies, ExplosionUsesTheCentreOfMassOfAnOffsetPiece) {
  // A piece whose mesh sits off its origin (as cut pieces do) moves along origin -> centroid.
  Runtime rt;
  auto mesh = std::make_shared<Mesh>();
  const Vector3 c{0, 0, 2};
  // Bits 0, 1 and 2 of i pick the sign of x, y and z, so i = 5 gives (0.5, -0.5, 2.5). The index
  // list below relies on this numbering for its twelve triangles.
  for (int i = 0; i < 8; ++i)
    mesh->vertices.push_back(c + Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  mesh->submeshes = {{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}};
  GameObject* go = GameObject::Create("piece");
  go->AddComponent<MeshCollider>(mesh);
  Rigidbody* rb = Body(go, false, false);
  rt.Frame(0.02f);
  EXPECT_NEAR(rb->worldCenterOfMass().z, 2.0f, 1e-3f);
  rb->AddExplosionForce(10, {}, 100, 0, ForceMode::VelocityChange);
  // The blast is at the object's origin, so only the centre of mass, 2 away along z, can supply a
  // distance and a direction: 10 * (1 - 2 / 100) = 9.8.
  EXPECT_NEAR(rb->velocity().z, 10 * (1 - 2.0f / 100), 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-4f);
}

TEST(PhysicsBodies, ForcesOnTheFrameABodyIsMadePushFromItsColliders) {
  // A cut piece gets its body and collider and is pushed before any physics step has run.
  struct Case {
    const char* name;
    bool colliderFirst;
  };
  const Case cases[] = {{"collider, then body", true}, {"body, then collider", false}};
  for (const Case& c : cases) {
    Runtime rt;
    GameObject* go = GameObject::Create("piece");
    go->transform().SetPosition({0, 5, 0});
    Rigidbody* rb = nullptr;
    if (!c.colliderFirst) rb = Body(go, false, false);
    go->AddComponent<BoxCollider>(Vector3{1, 1, 1}, Vector3{0, 0, 2});
    if (c.colliderFirst) rb = Body(go, false, false);
    // Read before any frame: the body must take its centre from the collider at once, whichever of
    // the two was added first.
    EXPECT_NEAR(rb->worldCenterOfMass().z, 2.0f, 1e-4f) << c.name;
    rb->AddExplosionForce(10, go->transform().position(), 100, 0, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().z, 10 * (1 - 2.0f / 100), 1e-3f) << c.name;
    rt.Frame(0.02f);
    EXPECT_NEAR(rb->velocity().z, 10 * (1 - 2.0f / 100), 1e-3f) << c.name << ": kept by the first step";
    // One step of 0.02 s at 9.8 moves the centre by 0.196, from 2 to about 2.196.
    EXPECT_NEAR(rb->worldCenterOfMass().z, 2.0f + 0.2f * 0.98f, 1e-2f) << c.name;
  }
}

TEST(PhysicsBodies, KinematicSwitchAndDirectWritesAreRespected) {
  Runtime rt;
  GameObject* go = Box("b", {0, 5, 0}, {1, 1, 1});
  Rigidbody* rb = Body(go);
  rt.Run(0.5f);
  EXPECT_LT(go->transform().position().y, 5.0f);
  rb->SetIsKinematic(true);
  go->transform().SetPosition({1, 10, 0});
  rt.Run(0.5f);
  // Gravity pulled the body down before the switch; now the written pose must hold exactly.
  EXPECT_EQ(go->transform().position(), Vector3(1, 10, 0));
  rb->MovePosition({2, 10, 0});
  rt.Frame(0.02f);
  EXPECT_EQ(go->transform().position(), Vector3(2, 10, 0));
  // Back to dynamic, the body must go on from its kinematic pose: x stays at 2 and one step at 0.5
  // takes z to about 0.01.
  rb->SetIsKinematic(false);
  rb->SetVelocity({0, 1, 0.5f});
  rt.Frame(0.02f);
  EXPECT_GT(go->transform().position().z, 0.0f);
  EXPECT_NEAR(go->transform().position().x, 2.0f, 1e-5f);
}

// A query between steps hands a body's written pose to Bullet early; the step after it,
// and a second write after the query, must still take the transform's pose.
TEST(PhysicsBodies, WritesBeforeAndAfterAQueryReachTheStep) {
  struct Case {
    const char* name;
    bool kinematic;
    bool writeAgain;
  };
  for (const Case& c : {Case{"dynamic", false, false}, Case{"dynamic, written again", false, true},
                        Case{"kinematic", true, false}, Case{"kinematic, written again", true, true}}) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* go = Box("b", {0, 5, 0}, {1, 1, 1});
    // Gravity is off, so whatever pose was written last should come out of the step unchanged.
    Body(go, c.kinematic, false);
    rt.Run(0.1f);
    go->transform().SetPosition({3, 2, 0});
    RaycastHit hit;
    const bool seen =
        Physics::Raycast({3, 10, 0}, Vector3::down(), hit, 20) && &hit.collider->gameObject() == go;
    // A kinematic body reaches Bullet through its target, which the step itself takes.
    if (!c.kinematic) {
      EXPECT_TRUE(seen) << "the query sees the written pose";
    }
    // The second pose lies well away from the one the query saw, so a step that kept the earlier
    // pose would show.
    const Vector3 last = c.writeAgain ? Vector3{-3, 2, 1} : Vector3{3, 2, 0};
    if (c.writeAgain) go->transform().SetPosition(last);
    rt.Frame(0.02f);
    EXPECT_NEAR((go->transform().position() - last).magnitude(), 0.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(last + Vector3{0, 8, 0}, Vector3::down(), hit, 20));
    // The ground lies under both spots, so a hit alone proves nothing; it has to be this object.
    EXPECT_EQ(&hit.collider->gameObject(), go) << "Bullet has it there after the step";
  }
}

TEST(PhysicsBodies, FastThinBodyDoesNotTunnelThroughThinBoard) {
  // In a step of 0.02 s the blade travels 0.4, 0.8 or 1.6, while board and blade together are 0.07
  // thick. Testing for overlap only at the end of each step could miss the board altogether.
  for (float speed : {20.0f, 40.0f, 80.0f}) {
    SCOPED_TRACE(speed);
    Runtime rt;
    Box("board", {0, 0, 0}, {2, 2, 0.05f});
    GameObject* blade = Box("blade", {0, 0, -2}, {0.3f, 0.3f, 0.02f});
    Rigidbody* rb = Body(blade, false, false);
    rt.Frame(0.02f);
    rb->SetVelocity({0, 0, speed});
    rt.Run(0.5f);
    EXPECT_LT(blade->transform().position().z, 0.0f);
  }
}

TEST(PhysicsBodies, FastLandingsComeToRestWithoutGainingSpeed) {
  // A thin piece hitting a slab faster than its own thickness a step is swept and held
  // before the slab; it must then settle, not gather speed in place.
  for (float speed : {8.0f, 15.0f, 30.0f}) {
    SCOPED_TRACE(speed);
    Runtime rt;
    Physics::SetGravity({0, -20, 0});
    Box("slab", {0, -0.5f, 0}, {4, 1, 4});
    GameObject* piece = Box("piece", {0, 1.5f, 0}, {0.4f, 0.1f, 0.4f});
    Rigidbody* rb = Body(piece);
    rt.Frame(0.02f);
    rb->SetVelocity({0.5f, -speed, 0});
    rt.Run(2.0f);
    // The slab's top is at y = 0, so a centre below it means the piece went in or through.
    EXPECT_GT(piece->transform().position().y, 0.0f) << "on the slab";
    EXPECT_LT(rb->velocity().magnitude(), 0.5f) << "at rest";
    Physics::SetGravity({0, -9.81f, 0});
  }
}

TEST(PhysicsBodies, APileOfCutPiecesFallsAsleep) {
  Runtime rt;
  Physics::SetGravity({0, -20, 0});
  Box("slab", {0, -0.5f, 0}, {12, 1, 12});
  // Half a cylinder, cut once and shared by the colliders of all 60 pieces.
  auto half = std::make_shared<Mesh>(SliceMesh(MeshBuilder::Cylinder(0.25f, 0.5f, 12), {}, {1, 0, 0})->upper);
  std::vector<Rigidbody*> pieces;
  for (int i = 0; i < 60; ++i) {
    GameObject* p = GameObject::Create("piece");
    // Five layers of twelve, four along x by three along z. Piece 17 is in column 1, row 1, layer
    // 1, so it starts at (-0.3, 0.9, 0).
    p->transform().SetPosition({(i % 4) * 0.6f - 0.9f, 0.4f + (i / 12) * 0.5f, ((i / 4) % 3) * 0.8f - 0.8f});
    p->transform().SetEulerAngles({i * 17.0f, i * 29.0f, 0});
    p->AddComponent<MeshCollider>(half);
    auto* rb = p->AddComponent<Rigidbody>();
    rb->SetMass(50);
    pieces.push_back(rb);
  }
  // A heap dropped at once takes some seconds to settle; the whole pile is one island and
  // sleeps two seconds after its last piece has come to rest.
  rt.Run(10.0f);
  int awake = 0;
  for (Rigidbody* rb : pieces) awake += rb->IsSleeping() ? 0 : 1;
  EXPECT_EQ(awake, 0) << "of " << pieces.size() << " pieces lying still";
  Physics::SetGravity({0, -9.81f, 0});
}

// Bit pattern of every body pose, for exact comparison.
std::vector<uint32_t> RunScene() {
  // A local Runtime gives each call a fresh world, so nothing carries over from the first run to
  // the second.
  Runtime rt;
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  std::vector<GameObject*> objs;
  for (int i = 0; i < 20; ++i) {
    // Neighbours are closer in x and z than the boxes are wide, so they land on each other and the
    // result depends on many contacts.
    GameObject* go = Box("c", {(i % 5) * 0.3f, 1.0f + i * 0.6f, (i / 5) * 0.25f}, {0.5f, 0.5f, 0.5f});
    go->transform().SetEulerAngles({i * 7.0f, i * 13.0f, 0});
    Body(go);
    objs.push_back(go);
  }
  rt.Run(3);
  std::vector<uint32_t> bits;
  for (GameObject* go : objs) {
    const Vector3 p = go->transform().position();
    const Quaternion q = go->transform().rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
      uint32_t u;
      // Bits are compared because float equality would let 0 and -0 pass as the same and fail on
      // equal NaNs.
      std::memcpy(&u, &f, 4);
      bits.push_back(u);
    }
  }
  return bits;
}

TEST(PhysicsBodies, SameInputsGiveBitIdenticalRuns) { EXPECT_EQ(RunScene(), RunScene()); }

// Default pairs take a short way through the material callback; a material set on either
// side, before the body exists or after, must still reach the contacts.
TEST(PhysicsBodies, MaterialsReachContactsWhenSetBeforeOrAfterTheFirstStep) {
  PhysicMaterial bouncy;
  bouncy.bounciness = 1;
  // Maximum lets the bouncy side decide, so setting it on just one of the two colliders is enough.
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  struct Case {
    const char* name;
    bool onBall, onFloor, afterFirstStep;
    bool bounces;
  };
  const Case cases[] = {{"defaults", false, false, false, false},
                        {"ball before", true, false, false, true},
                        {"ball after", true, false, true, true},
                        {"floor after", false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime rt;
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* ball = Box("ball", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* rb = Body(ball);
    const auto apply = [&] {
      if (c.onBall) ball->GetComponent<BoxCollider>()->SetMaterial(bouncy);
      if (c.onFloor) floor->GetComponent<BoxCollider>()->SetMaterial(bouncy);
    };
    if (!c.afterFirstStep) apply();
    // This step puts the pair into the simulation with whatever material it has so far; the
    // "after" cases change it only then.
    rt.Frame(0.02f);
    if (c.afterFirstStep) apply();
    float up = 0;
    for (int i = 0; i < 60; ++i) {
      rt.Frame(0.02f);
      up = std::max(up, rb->velocity().y);
    }
    // The ball's centre drops from 2 to 0.25, landing at about sqrt(2 * 9.81 * 1.75) = 5.9, so a
    // full bounce is far above 2 and a dead landing far below. The fall takes about 30 steps, half
    // of the 60 watched.
    EXPECT_EQ(up > 2.0f, c.bounces) << up;
  }
}

}  // namespace
