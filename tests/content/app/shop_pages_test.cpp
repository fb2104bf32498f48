#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/shop/PageTabBTN.h"
#include "tests/content/app/GameRun.h"

namespace {

int Named(const std::string& name) {
  int n = 0;
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == name) ++n;
  return n;
}

// The shop's first page is made with the catalogue at start-up, not with the scene, and the
// later pages when the shop is first shown, before its tabs count the pages: a level that
// never opens the shop makes one page, not three, and none in its loading frame.
TEST(ShopPages, LaterPagesAreMadeOnTheFirstShowAndOnlyOnce) {
  app_test::GameRun game;
  ASSERT_EQ(game.Run("until scene 1 10\n"), 0);
  EXPECT_EQ(Named("Page"), 0);
  ASSERT_EQ(game.Run("until active btnShop 10\n"), 0);
  EXPECT_EQ(Named("Page"), 1);
  EXPECT_EQ(Named("Page 1"), 0);

  ASSERT_EQ(game.Run("click btnShop\nframes 2\nclick CloseShop\nframes 2\nclick btnShop\nframes 2\n"), 0);
  EXPECT_EQ(Named("Page 1"), 1);
  EXPECT_EQ(Named("Page 2"), 1);
  EXPECT_EQ(engine::Runtime::Current().FindObjectsOfType<ShopUI::PageTabBTN>(true).size(), 3u);
}

}  // namespace
