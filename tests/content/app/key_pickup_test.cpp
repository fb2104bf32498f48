#include <gtest/gtest.h>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/IntValue.h"
#include "tests/content/app/GameRun.h"

namespace {

// The built-in player's first level takes the test course's key. With no key bar in the
// scene the key does not stay hanging where it was picked up: its model disappears while
// its burst plays on.
TEST(KeyPickup, APickedUpKeyDisappearsUntilTheKeyBarFliesIt) {
  app_test::GameRun game;
  ASSERT_EQ(game.Autoplay(1), 0);
  EXPECT_EQ(engine::AssetDatabase::Instance().Get<DataSystem::IntValue>("ChestKeys")->MyValue(), 1);
  engine::GameObject* key = nullptr;
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == "key") key = o.get();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->transform().parent(), nullptr) << "detached from its pickup";
  const auto renderers = key->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (const engine::MeshRenderer* r : renderers) EXPECT_FALSE(r->enabled()) << r->gameObject().name();
  EXPECT_TRUE(key->activeInHierarchy()) << "the burst lives on the key";
}

}  // namespace
