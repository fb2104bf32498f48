// Shop pages: the tab for a knife id and the tab positions, the item button's taps and
// badges, the roulette, the chest, and the interstitials of opening and closing the shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/shop/PageItemHandler.h"
#include "game/shop/PageManager.h"
#include "game/shop/PageTabsHandler.h"
#include "game/shop/ShopPageItemHandler.h"
#include "game/shop/ShopPanel.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using ShopUI::PageItemHandler;
using ShopUI::PageTabsHandler;

// The expected tabs agree with id * tabs / maxId, rounded down and held at the last tab: 9 * 3 /
// 29 = 0.93 gives tab 0, 10 * 3 / 29 = 1.03 gives tab 1, and id 29 would reach 3 but stays at 2. A
// maximum id of 0 must give tab 0 instead of a division by zero.
TEST(PageTabs, TheSelectedKnifeOpensItsTab) {
  struct Case {
    int id, maxId, tabs, expect;
  };
  const Case cases[] = {{15, 29, 3, 1}, {29, 29, 3, 2}, {0, 29, 3, 0}, {9, 29, 3, 0},
                        {10, 29, 3, 1}, {5, 0, 3, 0},   {7, 35, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PageTabsHandler::TabFor(c.id, c.maxId, c.tabs), c.expect)
        << c.id << "/" << c.maxId << " " << c.tabs;
}

// Two tabs at spacer 100 span 2 * 2 * 100 = 400, from -200 to 200. Three at spacer 110 span 660,
// so the middle one is at 0. A single tab has no neighbour to spread from and sits at 0.
TEST(PageTabs, TabsSpreadAcrossTwiceTheirCountTimesTheSpacer) {
  EXPECT_FLOAT_EQ(PageTabsHandler::TabX(0, 2, 100), -200);
  EXPECT_FLOAT_EQ(PageTabsHandler::TabX(1, 2, 100), 200);
  EXPECT_FLOAT_EQ(PageTabsHandler::TabX(0, 1, 100), 0);
  EXPECT_FLOAT_EQ(PageTabsHandler::TabX(1, 3, 110), 0);
}

// Wires a page by hand as the tests need it, using the selection and refresh event that the base
// fixture shares with the shop data.
class PageButtonsTest : public ShopFixture {
 protected:
  // A page object with a manager and one button per knife of `page`.
  std::vector<PageItemHandler*> Buttons(ShopUI::PageScriptableObject* page, bool extraMoney) {
    // Lasts for the whole function, so manager and buttons are enabled after their images, events
    // and knives have been set.
    engine::Runtime::BuildScope scope;
    auto* root = engine::GameObject::Create("Page");
    manager = root->AddComponent<ShopUI::PageManager>();
    // A constant curve makes each roulette tick take 0.1 s; the waiting times in the roulette
    // tests depend on it.
    manager->randomUnlocksAnimationCurve = [](float) { return 0.1f; };
    std::vector<PageItemHandler*> out;
    // Taken by reference, because the button works on the page's own item: a test that later sets
    // `unlocked` in the page expects the button to see it. The items must therefore stay in place
    // while the buttons are used.
    for (ShopUI::ShopItem& item : page->myItems) {
      auto* go = engine::GameObject::Create("ShopItem", &root->transform());
      auto* b = go->AddComponent<PageItemHandler>();
      b->img_background = go->AddComponent<engine::Image>();
      b->img_lockedShowPrice =
          engine::GameObject::Create("badge", &go->transform())->AddComponent<engine::Image>();
      b->img_Lockedicon = engine::GameObject::Create("lock", &go->transform())->AddComponent<engine::Image>();
      b->txt_price =
          engine::GameObject::Create("price", &go->transform())->AddComponent<engine::PackageText>();
      b->OnShopRefresh = refresh;
      b->selectedItem = selected;
      b->SetConsumable(&item);
      out.push_back(b);
    }
    manager->SetGetExtraMoney(extraMoney);
    manager->SetMyBuyStyle(true);
    return out;
  }
  ShopUI::PageManager* manager = nullptr;
};

TEST_F(PageButtonsTest, ALockedGiftKnifeOnlyRefreshesAnOwnedOneIsReselected) {
  ShopUI::PageScriptableObject* page = Page(3, ShopUI::UnlockType::CustomUnlock);
  MakeShop();
  std::vector<PageItemHandler*> buttons = Buttons(page, false);
  std::vector<int> refreshes;
  // Added after the shop and the buttons are built, so the list holds the refreshes of the two
  // taps and none from setting up.
  refresh->OnRaiseInt.Add([&refreshes](int v) { refreshes.push_back(v); });
  coins->SetMyValue(1000);
  // Knife 1 is locked and belongs to a gift page, so the tap must not charge the 1000 coins. Its
  // refresh carries 0, the selection still in force, not the id of the tapped knife.
  buttons[1]->OnButtonClickedInvoker();
  EXPECT_FALSE(page->myItems[1].unlocked);
  EXPECT_EQ(coins->MyValue(), 1000);
  EXPECT_EQ(selected->MyValue(), 0);
  page->myItems[2].unlocked = true;
  buttons[2]->OnButtonClickedInvoker();
  EXPECT_EQ(selected->MyValue(), 2);
  // The locked tap's refresh; then the catalogue's report of the new selection and the tap's.
  EXPECT_EQ(refreshes, (std::vector<int>{0, 2, 2}));
  // Gift pages never show a price label.
  EXPECT_FALSE(buttons[1]->txt_price->gameObject().activeSelf());
}

TEST_F(PageButtonsTest, PriceBadgesShowOnlyOnPagesWithTheExtraCoinsOption) {
  for (bool extra : {false, true}) {
    // Each turn fills an empty page list, so the knives of the first turn do not carry over into
    // the second.
    pages.clear();
    ShopUI::PageScriptableObject* page = Page(2);
    MakeShop();
    std::vector<PageItemHandler*> buttons = Buttons(page, extra);
    buttons[1]->EnableSelection();
    // Only the badge follows the option. The price text is written in both turns, with its leading
    // space.
    EXPECT_EQ(buttons[1]->img_lockedShowPrice->gameObject().activeSelf(), extra) << extra;
    EXPECT_EQ(buttons[1]->txt_price->text(), " 110") << extra;
    EXPECT_EQ(buttons[0]->txt_price->text(), "") << extra;  // owned
  }
}

TEST_F(PageButtonsTest, TheRouletteFlashesTwentyOneTimesAndGivesTheLastOne) {
  ShopUI::PageScriptableObject* page = Page(6, ShopUI::UnlockType::CustomUnlock);
  MakeShop();
  Buttons(page, false);
  rt->Frame(1 / 60.f);
  manager->RandomUnlockOneItem();
  EXPECT_TRUE(manager->RouletteRunning());
  // 21 ticks take 2.1 s. The roulette is checked at 2.0 s and at 2.2 s, one tick length either
  // side of the end, so small differences in frame timing do not decide the result.
  rt->Run(2.0f);  // 21 ticks of 0.1 s
  EXPECT_TRUE(manager->RouletteRunning());
  rt->Run(0.2f);
  EXPECT_FALSE(manager->RouletteRunning());
  int owned = 0;
  for (ShopUI::ShopItem& i : page->myItems) owned += i.unlocked ? 1 : 0;
  EXPECT_EQ(owned, 2);                // item 0 and the roulette's knife
  EXPECT_EQ(selected->MyValue(), 0);  // a roulette gift does not change the selection
}

TEST_F(PageButtonsTest, TheRouletteNeedsALockedKnifeAndItsPrice) {
  // Knife 0 starts out owned, so knife 1 is the one possible prize and the outcome is known
  // despite the draw.
  ShopUI::PageScriptableObject* page = Page(2, ShopUI::UnlockType::CustomUnlock);
  MakeShop();
  Buttons(page, false);
  manager->randomAvailabilityCurrency = coins;
  manager->availabilityCost = 1000;
  // One coin short of the price: the roulette must not start and must not take anything.
  coins->SetMyValue(999);
  manager->RandomUnlockOneItem();
  EXPECT_FALSE(manager->RouletteRunning());
  EXPECT_EQ(coins->MyValue(), 999);
  coins->SetMyValue(1000);
  manager->RandomUnlockOneItem();
  // The exact price is enough, and it is charged when the roulette starts, before a knife is
  // given.
  EXPECT_EQ(coins->MyValue(), 0);
  rt->Run(3);
  EXPECT_TRUE(page->myItems[1].unlocked);
  // Nothing left to win: no charge, no roulette.
  coins->SetMyValue(1000);
  manager->RandomUnlockOneItem();
  EXPECT_FALSE(manager->RouletteRunning());
  EXPECT_EQ(coins->MyValue(), 1000);
}

// The prize depends on the keys left after paying: 3 keys leave 2 and give coins, while 1 key
// leaves 0 and gives a knife and no coins. With no key at all nothing changes.
TEST_F(ShopFixture, AChestSpendsOneKeyAndOnlyTheLastKeyOpensAKnife) {
  struct Case {
    int keys, expectKeys, expectOwned, expectCoins;
  };
  const Case cases[] = {{0, 0, 0, 0}, {3, 2, 0, 50}, {2, 1, 0, 50}, {1, 0, 1, 0}};
  auto* keys = Make<DataSystem::IntValue>("ChestKeys");
  for (const Case& c : cases) {
    pages.clear();
    ShopUI::PageScriptableObject* chestPage = Page(3, ShopUI::UnlockType::CustomUnlock);
    int kept = 0;
    for (ShopUI::ShopItem& i : chestPage->myItems) {
      // A new page comes with its first knife owned. Locking them all makes the later count show
      // just what the chest gave.
      i.unlocked = false;
      i.SetmyOnClickedAction([&kept] { ++kept; });
    }
    auto* chest = engine::GameObject::Create("Chest")->AddComponent<ShopUI::ShopPageItemHandler>();
    chest->chestKeys = keys;
    chest->chestPageItems = chestPage;
    chest->moneyCurrency = coins;
    // One amount in the list makes the random coin prize always 50.
    chest->randomMoneyValue = {50};
    coins->SetMyValue(0);
    keys->SetMyValue(c.keys);
    chest->OnButtonClickedInvoker();
    // If this tap were accepted, the case with 3 keys would end with 1 key instead of 2.
    chest->OnButtonClickedInvoker();  // an opened chest takes no second key
    int owned = 0;
    for (ShopUI::ShopItem& i : chestPage->myItems) owned += i.unlocked ? 1 : 0;
    EXPECT_EQ(keys->MyValue(), c.expectKeys) << c.keys;
    EXPECT_EQ(owned, c.expectOwned) << c.keys;
    EXPECT_EQ(kept, c.expectOwned) << c.keys;  // the knife's click actions keep it
    EXPECT_EQ(coins->MyValue(), c.expectCoins) << c.keys;
  }
}

// The ad simulator and the GlobalDate fields are static and outlive a test, so the destructor puts
// them back for whichever test runs next.
class ShopPanelTest : public ShopFixture {
 protected:
  ShopPanelTest() {
    engine::sdk::Sdk::Simulator().Reset();
    sdk = std::make_unique<engine::sdk::SdkSystem>(*rt);
    engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
  }
  ~ShopPanelTest() override {
    GlobalDate::channel.clear();
    GlobalDate::signOpenShop = false;
    GlobalDate::gameState = GlobalDate::GameState::NONE;
    sdk.reset();
    engine::sdk::Sdk::Simulator().Reset();
  }
  // Counts over the whole journal, which is not cleared between cases; callers compare with a
  // count taken earlier.
  int Pauses() {
    int n = 0;
    for (const auto& e : engine::sdk::Sdk::Simulator().journal().Calls("open"))
      if (e.value("placement", "") == "pause") ++n;
    return n;
  }
  std::unique_ptr<engine::sdk::SdkSystem> sdk;
};

TEST_F(ShopPanelTest, OppoShowsTheInterstitialOnOpeningOthersOnClosing) {
  struct Case {
    const char* channel;
    bool fromSignIn;
    int onOpen, onClose;
  };
  const Case cases[] = {{"default", false, 0, 1}, {"oppo", false, 1, 0}, {"oppo", true, 0, 0}};
  for (const Case& c : cases) {
    GlobalDate::channel = c.channel;
    GlobalDate::signOpenShop = c.fromSignIn;
    auto* go = engine::GameObject::Create("ShopPanel");
    // The panel is added to an inactive object, so opening happens at SetActive(true), after the
    // channel and sign-in flag are set and the first count is taken.
    go->SetActive(false);
    auto* panel = go->AddComponent<ShopUI::ShopPanel>();
    const int before = Pauses();
    go->SetActive(true);
    rt->Run(0.1f);
    EXPECT_EQ(Pauses() - before, c.onOpen) << c.channel << " " << c.fromSignIn;
    EXPECT_EQ(GlobalDate::gameState, GlobalDate::GameState::SHOP);
    // Opening uses up the sign-in flag, so a later opening is not mistaken for one that came from
    // sign-in.
    EXPECT_FALSE(GlobalDate::signOpenShop);
    panel->CloseSho();
    rt->Run(0.1f);
    // The interstitial already seen on opening is subtracted, so this number belongs to the
    // closing alone.
    EXPECT_EQ(Pauses() - before - c.onOpen, c.onClose) << c.channel << " " << c.fromSignIn;
    EXPECT_EQ(GlobalDate::gameState, GlobalDate::GameState::MENU);
    EXPECT_FALSE(go->activeSelf());
  }
}

}  // namespace
}  // namespace shop_test
