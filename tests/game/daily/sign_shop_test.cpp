#include <gtest/gtest.h>

#include <algorithm>

#include "game/daily/ShopDataKnifeShop.h"
#include "game/shop/ShopItem.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class SignShopTest : public shop_test::ShopFixture {};

TEST_F(SignShopTest, PageKnivesCarryCatalogueIdsAndOwnershipBeforeTheShopStarts) {
  Page(2);
  ShopUI::PageScriptableObject* page1 = Page(4, ShopUI::UnlockType::CustomUnlock);
  for (auto* page : pages)
    for (auto& item : page->myItems) item.unlocked = false;  // as the catalogue is authored
  ShopUI::ShopData* sd = MakeShop(false);                    // the shop has not set itself up yet
  unlocked->AddId(0);
  unlocked->AddId(3);
  auto* knives = engine::GameObject::Create("SignPanel")->AddComponent<ShopDataKnifeShop>();
  knives->shopData = sd;
  knives->items = page1;
  int saved = 0;
  knives->save = [&] { ++saved; };

  std::vector<std::pair<int, bool>> seen;
  for (const auto& k : knives->PageKnives()) seen.emplace_back(k.ID, k.unlocked);
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {4, false}, {5, false}}));

  knives->Unlock(4);
  EXPECT_TRUE(unlocked->Contains(4));
  EXPECT_EQ(selected->MyValue(), 4);  // a gift is selected
  EXPECT_TRUE(sd->GetItemById(4)->unlocked);
  EXPECT_EQ(saved, 1);
  const auto after = knives->PageKnives();
  EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const auto& k) { return !k.unlocked; }), 2);

  knives->items = nullptr;  // no page: nothing to pay, so the tiles pay coins
  EXPECT_TRUE(knives->PageKnives().empty());
}

}  // namespace
