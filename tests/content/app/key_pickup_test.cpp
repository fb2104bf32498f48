#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/IntValue.h"
#include "tests/content/app/GameRun.h"

namespace {

// The built-in player's first level takes the test course's key. The key is kept: the
// next level's key bar, reloaded with the game scene, shows it in its first slot.
TEST(KeyPickup, APickedUpKeyIsKeptAndShownInTheKeyBar) {
  app_test::GameRun game;
  ASSERT_EQ(game.Autoplay(1), 0);
  EXPECT_EQ(engine::AssetDatabase::Instance().Get<DataSystem::IntValue>("ChestKeys")->MyValue(), 1);
  std::vector<bool> filled(3, false);
  for (const auto& o : engine::Runtime::Current().objects())
    for (int i = 0; i < 3; ++i)
      if (!o->destroyed() && o->name() == "keysFilled_" + std::to_string(i)) filled[i] = o->activeSelf();
  EXPECT_EQ(filled, (std::vector<bool>{true, false, false}));
}

}  // namespace
