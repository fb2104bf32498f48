/*
 * Checks that the shop's icon generators survive a scene load without being duplicated, and that
 * their icons are drawn only once the shop is shown. The test holds on to the generators found at
 * the first menu, reloads the scene, then compares how many icons still wait for a draw before and
 * after the shop opens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "game/shop/IconGenerator.h"
#include "game/shop/IProduct.h"
#include "tests/content/app/GameRun.h"

namespace {

// Passing true includes inactive objects, which matters because the generators' objects are
// expected to be inactive.
std::vector<ShopUI::IconGenerator*> Generators() {
  return engine::Runtime::Current().FindObjectsOfType<ShopUI::IconGenerator>(true);
}

int IconsWaitingToBeDrawn() {
  int n = 0;
  for (ShopUI::IconGenerator* g : Generators()) {
    // A generator without a product, or an icon that is no RenderTexture, gives null and is not
    // counted.
    auto* icon = dynamic_cast<engine::RenderTexture*>(g->product ? g->product->myIcon().get() : nullptr);
    if (icon && icon->waitsForFirstDraw()) ++n;
  }
  return n;
}

// The knives' icon generators come with the first game scene and stay, one per knife,
// through level loads; the icons they hold still render when the shop first shows them.
TEST(ShopIcons, GeneratorsOutliveLevelLoadsAndStillRenderOnFirstShow) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until state MENU 10\n"), 0);
  // Held as Ref so that a generator destroyed by the load tests false below.
  std::vector<engine::Ref<ShopUI::IconGenerator>> first;
  for (ShopUI::IconGenerator* g : Generators()) first.emplace_back(g);
  ASSERT_GT(first.size(), 30u);

  engine::SceneManager::LoadScene(1);
  ASSERT_EQ(game.Run("frames 3\nuntil state MENU 10\n"), 0);
  EXPECT_EQ(Generators().size(), first.size()) << "a second set was made";
  for (const auto& g : first) {
    ASSERT_TRUE(g) << "lost with the level load";
    EXPECT_EQ(g->product->myIcon()->width(), ShopUI::IconGenerator::kSize);
  }

  const int waiting = IconsWaitingToBeDrawn();
  ASSERT_EQ(game.Run("until active btnShop 5\nclick btnShop\nframes 2\n"), 0);
  EXPECT_LT(IconsWaitingToBeDrawn(), waiting) << "the open shop drew no icon";
  for (const auto& g : first) EXPECT_FALSE(g->gameObject().activeSelf());
}

}  // namespace
