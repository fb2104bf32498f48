#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/render/MeshBuilder.h"

using namespace engine;

// One fixed step with the knife in flight, 60 static course colliders and 200 loose convex
// pieces (cut halves of a cylinder) spread over the course.
static void BM_PhysicsStepKnifeCourse(benchmark::State& state) {
  Runtime rt;
  for (int i = 0; i < 60; ++i) {
    GameObject* slab = GameObject::Create("slab");
    slab->transform().SetPosition({0, -0.5f, i * 2.0f});
    slab->AddComponent<BoxCollider>(Vector3(4, 1, 1.8f));
  }
  auto piece = std::make_shared<Mesh>(MeshBuilder::Cylinder(0.25f, 0.5f, 12));
  for (int i = 0; i < 200; ++i) {
    GameObject* p = GameObject::Create("piece");
    p->transform().SetPosition({(i % 4) * 0.8f - 1.2f, 0.3f + (i % 3) * 0.6f, (i / 4) * 2.4f});
    p->AddComponent<MeshCollider>(piece);
    p->AddComponent<Rigidbody>()->SetMass(50);
  }
  GameObject* knife = GameObject::Create("Knife");
  knife->transform().SetPosition({0, 3, 0});
  auto* body = knife->AddComponent<Rigidbody>();
  body->SetConstraints(FreezePositionX | FreezeRotationY | FreezeRotationZ);
  GameObject* handle = GameObject::Create("handle", &knife->transform());
  handle->AddComponent<CapsuleCollider>(0.05f, 0.45f);
  GameObject* blade = GameObject::Create("blade", &knife->transform());
  blade->transform().SetLocalPosition({0, 0.5f, 0});
  blade->AddComponent<BoxCollider>(Vector3(0.03f, 0.7f, 0.16f))->SetIsTrigger(true);
  rt.Run(1.0f);  // let the pieces settle into a pile
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 50 == 0) {
      knife->transform().SetPosition({0, 3, (frame / 50 % 40) * 2.0f});
      body->SetVelocity({0, 8, 4});
    }
    knife->transform().Rotate({12, 0, 0});
    rt.Frame(0.02f);
  }
}
BENCHMARK(BM_PhysicsStepKnifeCourse)->Unit(benchmark::kMicrosecond);
