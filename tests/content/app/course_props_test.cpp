#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/knife/IAmBox.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/TriggerDeath.h"
#include "tests/content/app/GameRun.h"

namespace {

// The test course's crates beside the stack swallow the pieces the stack run throws off.
TEST(CourseProps, CratesSwallowTheStacksCutPieces) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until scene 1 10\n"), 0);
  int hits = 0;
  std::vector<IAmBox*> crates;
  for (const auto& o : engine::Runtime::Current().objects())
    if (auto* box = o->GetComponent<IAmBox>()) crates.push_back(box);
  ASSERT_EQ(crates.size(), 2u);
  for (IAmBox* box : crates) box->OnBoxHit.AddListener([&hits] { ++hits; });
  ASSERT_EQ(game.Autoplay(1), 0);
  EXPECT_GT(hits, 0);
}

// A knife that falls past the course's ground dies in the volume below it.
TEST(CourseProps, FallingPastTheGroundKillsTheKnife) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until state MENU 10\ntap\nuntil state PLAY 2\nwait 1\n"), 0);
  engine::GameObject* knife = engine::GameObject::Find("Knife");
  ASSERT_NE(knife, nullptr);
  auto* body = knife->GetComponent<engine::Rigidbody>();
  body->SetIsKinematic(false);
  knife->transform().SetPosition({0, -9, 80});  // beyond the void's end, above the volume
  ASSERT_EQ(game.Run("until event OnGameRestartRequest 3\n"), 0);
  engine::GameObject* volume = engine::GameObject::Find("OutOfBounds");
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->GetComponent<TriggerDeath>()->Used());
}

}  // namespace

namespace {

// The knife in play burns while the cut streak is at its maximum: its blade turns hot and
// flames run along it, and both stop when the streak drops.
TEST(CourseProps, TheKnifeBurnsAtTheTopMultiplier) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until state MENU 10\ntap\nuntil state PLAY 2\nwait 1\n"), 0);
  engine::GameObject* model = engine::GameObject::Find("KnifeModel");
  ASSERT_NE(model, nullptr);
  auto* renderer = model->GetComponent<engine::MeshRenderer>();
  engine::GameObject* flameObject = engine::GameObject::Find("BurningFlame");
  ASSERT_NE(flameObject, nullptr);
  auto* flame = flameObject->GetComponent<engine::ParticleSystem>();
  auto* maxReached = engine::AssetDatabase::Instance().Get<DataSystem::GameEvent>("OnMaxMultiplierReached");
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Blade");
  maxReached->RaiseBool(true);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "BladeHot");
  EXPECT_TRUE(flame->isPlaying());
  EXPECT_EQ(renderer->sharedMaterials().size(), 3u) << "guard and handle keep theirs";
  maxReached->RaiseBool(false);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Blade");
  EXPECT_FALSE(flame->isPlaying());
}

}  // namespace
