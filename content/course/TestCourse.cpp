/*
 * Lays out a fixed course along z, from a start plank at -2 to the prize slabs that begin at 45.
 * BuildTestCourse calls kit functions for the plain pieces and the local builders for the
 * checkpoint, conveyor, key and finish, which wire their handlers to shared values and events
 * looked up by name. A CourseLayout and a running target count pass through the builders and come
 * back to the caller. The z values are literals and the pieces meet end to end apart from the gap,
 * so changing one length means moving everything after it.
 */
#include "content/course/TestCourse.h"

#include <string>

#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/course/CourseLayers.h"
#include "content/course/KnifePrefab.h"
#include "content/course/WheelEnd.h"
#include "content/sounds/SynthSounds.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/knife/ConveyorBelt.h"
#include "game/knife/KeyPickupHandler.h"
#include "game/knife/SafePointReached.h"
#include "game/knife/SlabHandler.h"
#include "game/presentation/BlipManager.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/world/FinishLine.h"

namespace content {

using course::Palette;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

void Show(GameObject* go, engine::Mesh mesh, Color color, const char* material) {
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(std::move(mesh)));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(color, material));
}

// The end colour's alpha is 0, so particles fade out as they turn from gold to pink. The system is
// returned because the callers differ: the checkpoint sets playOnAwake, the key recolours it and
// hands it to its handler.
engine::ParticleSystem* Confetti(GameObject* on) {
  auto* ps = on->AddComponent<engine::ParticleSystem>();
  ps->startColor = {1, 0.85f, 0.3f, 1};
  ps->endColor = {0.95f, 0.35f, 0.6f, 0};
  ps->coneAngle = 60;
  ps->startSpeed = 5;
  ps->gravityModifier = 0.6f;
  return ps;
}

// The checkpoint piece: a wide plank, a flag raised on arrival and a confetti burst.
void BuildCheckpoint(float z0, float z1, CourseLayout& layout) {
  GameObject* piece = GameObject::Create("CheckpointPiece");
  piece->transform().SetPosition({0, 0, z0});
  GameObject* plank = course::MakePlank("CheckpointPlank", z0, z1, 0, 3.2f, Palette::CheckpointWood());
  plank->transform().SetParent(&piece->transform(), true);

  GameObject* flag = GameObject::Create("arrivalFlag", &piece->transform());
  flag->transform().SetPosition({1.3f, 0, (z0 + z1) / 2});
  GameObject* pole = GameObject::Create("Pole", &flag->transform());
  // Positions are world ones, so the pole repeats its parent's x and z instead of giving an
  // offset. A 2.2 tall cylinder centred at 1.1 stands with its foot at 0.
  pole->transform().SetPosition({1.3f, 1.1f, (z0 + z1) / 2});
  Show(pole, engine::MeshBuilder::Cylinder(0.05f, 2.2f, 10), {0.95f, 0.95f, 0.95f, 1}, "Pole");
  GameObject* cloth = GameObject::Create("Cloth", &flag->transform());
  cloth->transform().SetPosition({1.3f, 1.9f, (z0 + z1) / 2 + 0.4f});
  Show(cloth, engine::MeshBuilder::Box({0.04f, 0.5f, 0.75f}), {0.2f, 0.8f, 0.45f, 1}, "Flag");
  flag->SetActive(false);

  GameObject* confetti = GameObject::Create("conffeti", &piece->transform());
  confetti->transform().SetPosition({0, 0.5f, (z0 + z1) / 2});
  // Play-on-awake ties the burst to the object being switched on, so the object is left off here
  // and passed to SafePointReached below.
  Confetti(confetti)->playOnAwake = true;
  confetti->SetActive(false);

  GameObject* restart = GameObject::Create("restartPosition", &piece->transform());
  restart->transform().SetPosition({0, 1.0f, z0 + 1.5f});

  auto* point = piece->AddComponent<SafePointReached>();
  point->OnCheckPointReachedEvent = Event("OnCheckPointReached");
  point->arrivalFlag = flag;
  point->conffeti = confetti;
  point->restartPosition = &restart->transform();
  layout.checkpointZ = z0;
}

void BuildConveyor(float z0, float z1, int& targets) {
  GameObject* belt = course::MakePlank("Conveyor", z0, z1, 0, 2.2f, Palette::Belt());
  auto* conveyor = belt->AddComponent<ConveyorBelt>();
  conveyor->conveyorDirection = {0, 0, 1};
  conveyor->conveyorSpeed = 1.2f;
  conveyor->layer = (1 << course::kCourseLayer) | (1 << course::kKnifeLayer);
  // The box reaches a knife's height above the belt, not the planks beside it.
  conveyor->overlapBoxCoefficient = 0.5f;
  conveyor->overLapBoxOffset = {0, 0.8f, -0.1f};
  conveyor->yOverlapOffsetPosition = 0.9f;
  course::MakeTarget("ConveyorTarget_0", {0, 0, z0 + 2.0f}, 3);
  course::MakeTarget("ConveyorTarget_1", {0, 0, z0 + 4.2f}, 4);
  // Keeps the caller's total in step with the two MakeTarget calls above; the count ends up in
  // layout.targetCount.
  targets += 2;
}

void BuildKey(Vector3 at) {
  GameObject* pickup = GameObject::Create("KeyPickup");
  pickup->transform().SetPosition(at);
  pickup->AddComponent<engine::SphereCollider>(0.6f)->SetIsTrigger(true);
  GameObject* key = GameObject::Create("key", &pickup->transform());
  key->transform().SetPosition(at);
  GameObject* ring = GameObject::Create("Ring", &key->transform());
  ring->transform().SetPosition(at + Vector3{0, 0.25f, 0});
  // Cylinders stand along y, so a quarter turn about z lays the axis along x and the flat ring
  // faces sideways. With radius 0.18 around 0.25 it reaches down to 0.07, and the shaft reaches up
  // to 0.15, so the two overlap.
  ring->transform().SetEulerAngles({0, 0, 90});
  Show(ring, engine::MeshBuilder::Cylinder(0.18f, 0.07f, 16), Palette::Gold(), "Key");
  GameObject* shaft = GameObject::Create("Shaft", &key->transform());
  shaft->transform().SetPosition(at + Vector3{0, -0.1f, 0});
  Show(shaft, engine::MeshBuilder::Box({0.07f, 0.5f, 0.07f}), Palette::Gold(), "Key");
  auto* burst = Confetti(key);
  burst->startColor = Palette::Gold();

  auto* handler = pickup->AddComponent<KeyPickupHandler>();
  handler->OnKeyPickedUpGlobal = Event("OnKeyPickedUpGlobal");
  handler->currencyKeys = Int("ChestKeys");
  handler->key = key;
  handler->playerLevel = Int("PlayerLevel");
  handler->lastLevelKeyPickedUp = Int("LastLevelKeyPickedUp");
  handler->keyPickup = burst;
}

// Ten prize slabs from z0, cool to hot, and the catcher behind the last.
void BuildFinish(float z0, CourseLayout& layout) {
  static constexpr int kMultipliers[] = {1, 1, 2, 2, 3, 3, 4, 5, 7, 10};
  constexpr float kLength = 1.4f;
  // Must equal the length of kMultipliers, which the loop indexes.
  constexpr int kCount = 10;
  // BuildWheelEnd finds this object by the name Finish, so the name must stay the same in both
  // places.
  GameObject* finish = GameObject::Create("Finish");
  auto* line = finish->AddComponent<FinishLine>();
  for (int i = 0; i < kCount; ++i) {
    // Slab i starts 1.4 * i past z0 and stops 0.05 short of the next, leaving a thin seam. With z0
    // = 45, slab 3 runs from 49.2 to 50.55 and carries a score of 2.
    const float a = z0 + kLength * static_cast<float>(i);
    const Color c = Palette::Slab(i, kCount);
    GameObject* slab =
        course::MakePlank(("Slab_" + std::to_string(i)).c_str(), a, a + kLength - 0.05f, 0, 2.6f, c);
    slab->transform().SetParent(&finish->transform(), true);
    slab->SetTag("SafeSpot_Finish");
    auto* handler = slab->AddComponent<SlabHandler>();
    handler->myScore = kMultipliers[i];
    handler->ingamescore = Int("InGameScore");
    handler->mainScore = Int("MainScore");
    handler->extraScore = Int("ExtraScore");
    handler->IAmHit.AddPersistent(line, &FinishLine::OnSlabHit);
    // The slab rings when the knife lands on it.
    auto* ring = slab->AddComponent<PlaySoundClip>();
    ring->selectedSoundID = kSoundSlab;
    // PlaySound is overloaded; the cast picks the form without arguments.
    handler->IAmHit.AddPersistent(ring, static_cast<void (PlaySoundClip::*)()>(&PlaySoundClip::PlaySound));
    auto* blip = slab->AddComponent<BlipManager>();
    blip->blipToMat = engine::Material::Create(Color::Lerp(c, Color::white(), 0.7f), "SlabBlip");
  }
  // Ten slabs of 1.4 end at 59 when z0 is 45. The trigger is 2 deep and centred 1 further on, so
  // its near face lies exactly at `end`, the value stored as catcherZ; the wall's front, at 61.05,
  // stands just behind it.
  const float end = z0 + kLength * kCount;
  GameObject* catcher = GameObject::Create("Catcher", &finish->transform());
  catcher->transform().SetPosition({0, 2.5f, end + 1.0f});
  catcher->AddComponent<engine::BoxCollider>(Vector3{3, 6, 2})->SetIsTrigger(true);
  GameObject* back = GameObject::Create("CatcherWall", &finish->transform());
  back->transform().SetPosition({0, 2.5f, end + 2.2f});
  Show(back, engine::MeshBuilder::Box({3, 5, 0.3f}), Palette::Gold(), "Catcher");
  layout.finishZ = z0;
  layout.catcherZ = end;
}

}  // namespace

CourseLayout BuildTestCourse() {
  course::SetUpLayers();
  engine::Runtime::BuildScope scope;
  CourseLayout layout;
  TagsHolder* tags = course::CourseTags();
  int targets = 0;

  course::MakePlank("StartPlank", -2, 3);
  layout.knifeStart = {0, 0, 0};

  course::MakePlank("Plank_1", 3, 10.5f);
  course::MakeTarget("Target_0", {0, 0, 4.8f}, 0);
  course::MakeTarget("Target_1", {0, 0, 8.6f}, 1);
  targets += 2;

  layout.gapStartZ = 10.5f;
  layout.gapEndZ = 13.5f;
  course::MakeDeathGround("GapDeath", 10.5f, 13.5f, -1.4f);

  course::MakePlank("Plank_2", 13.5f, 20);
  course::MakeStack("Stack", {0, 0, 17.2f}, 6, tags);
  targets += 6;
  // The stack's pieces fly off to the sides, into crates standing below the plank's edges.
  course::MakeCrate("Crate_L", {-1.75f, -1.1f, 17.2f}, 1.0f);
  course::MakeCrate("Crate_R", {1.75f, -1.1f, 17.2f}, 1.0f);

  BuildCheckpoint(20, 26, layout);
  BuildConveyor(26, 32, targets);

  course::MakePlank("Plank_3", 32, 40);
  course::MakeStone("Stone", {0, 0, 36.4f}, {1.8f, 1.3f, 0.9f});
  BuildKey({0, 2.6f, 34.2f});

  course::MakePlank("Plank_4", 40, 45);
  course::MakeTarget("Target_2", {0, 0, 42.6f}, 2);
  targets += 1;

  BuildFinish(45, layout);
  // Both endings start at the same z and share the space. The slabs must come first: BuildWheelEnd
  // looks them up, switches them off and leaves the choice to the A/B check.
  course::BuildWheelEnd(45);

  // Whatever falls off the course lands on this; whatever falls past it ends in the volume
  // below.
  course::MakeDeathGround("Void", -6, 70, -4, 12);
  // The box is 4 high around -12, so it spans -14 to -10, under the Void at -4; along z it covers
  // -48 to 112, well past the Void's -6 to 70.
  course::MakeDeathVolume("OutOfBounds", {0, -12, 32}, {80, 4, 160});
  // 2 on Plank_1, 6 in the stack, 2 on the conveyor and 1 on Plank_4 make 11.
  layout.targetCount = targets;
  return layout;
}

}  // namespace content
