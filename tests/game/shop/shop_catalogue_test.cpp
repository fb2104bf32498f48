// The catalogue: ids across pages, the first launch, buying at and below the balance,
// free unlocks, gifts, the progression unlock and the selection report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shop/ShopEventListener.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

using ShopUI::ShopItem;

// Exercises ownership and selection over the fixture's pages, through the items themselves and
// through ShopData. Populating the shop numbers the items and settles who owns what; after that,
// buying, unlocking, gifts and progression change the item, the selected value and the events in
// their own ways. Record() subscribes to the events, and the tests call it after MakeShop so that
// their logs hold only what the tested call raises. Timed behaviour is checked by running the
// runtime for set spans.
class ShopCatalogueTest : public ShopFixture {
 protected:
  // "unlocked:ID" and "selected:ID" in the order the item events are raised, and the ids
  // the selection holder is given.
  void Record() {
    unlockedEvent->OnRaiseShopItem.Add(
        [this](ShopItem* i) { events.push_back("unlocked:" + std::to_string(i->ID)); });
    selectedEvent->OnRaiseShopItem.Add(
        [this](ShopItem* i) { events.push_back("selected:" + std::to_string(i->ID)); });
    holder->OnMyShopItemChanged.Add([this](ShopItem* i) { held.push_back(i ? i->ID : -1); });
  }
  std::vector<std::string> events;
  std::vector<int> held;
};

// The first page takes ids 0 to 4, so id 5 is the first item of the second page, compared by
// address because the lookup hands out the page's own item. Page() marks its items unlocked, so
// the set-up has to clear all but item 0.
TEST_F(ShopCatalogueTest, IdsRunAcrossPagesAndTheFirstLaunchOwnsOnlyItemZero) {
  Page(5);
  Page(3);
  ShopUI::ShopData* sd = MakeShop();
  std::vector<int> ids;
  for (auto* p : pages)
    for (ShopItem& i : p->myItems) ids.push_back(i.ID);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(sd->GetMaxItemID(), 7);
  EXPECT_EQ(sd->GetItemById(5), &pages[1]->myItems[0]);
  EXPECT_EQ(sd->GetItemById(8), nullptr);
  for (int id = 0; id <= 7; ++id) EXPECT_EQ(sd->GetItemById(id)->unlocked, id == 0) << id;
  // Item 0 is owned by rule, not by the list.
  EXPECT_TRUE(unlocked->UnlockedItems.empty());
}

// A shop with a single item also has 0 as its highest id, so this result does not show that an
// item exists.
TEST_F(ShopCatalogueTest, AnEmptyCatalogueHasMaxIdZero) { EXPECT_EQ(MakeShop()->GetMaxItemID(), 0); }

TEST_F(ShopCatalogueTest, TheSavedListDecidesOwnershipAfterTheFirstLaunch) {
  Page(4);
  // Page() leaves its items unlocked. Clearing them leaves the list as the source of knife 2's
  // ownership.
  for (ShopItem& i : pages[0]->myItems) i.unlocked = false;
  pages[0]->myItems[0].unlocked = true;
  // The list must be filled before MakeShop, because the set-up is what applies it to the items.
  unlocked->UnlockedItems = {2};
  ShopUI::ShopData* sd = MakeShop();
  EXPECT_TRUE(sd->GetItemById(0)->unlocked);  // kept from the asset
  EXPECT_FALSE(sd->GetItemById(1)->unlocked);
  EXPECT_TRUE(sd->GetItemById(2)->unlocked);
}

// The balance may equal the price: 100 - 100 leaves 0 and the sale goes through, while 99 changes
// nothing and raises nothing. An owned knife costs nothing and is only selected again. The holder
// receives the item once per successful call, even when two events are raised.
TEST_F(ShopCatalogueTest, BuyingPaysWhenTheBalanceCoversThePrice) {
  struct Case {
    const char* name;
    int balance;
    bool owned;
    int expectBalance;
    bool expectOwned;
    int expectSelected;
    std::vector<std::string> expectEvents;
  };
  const Case cases[] = {
      {"exact balance", 100, false, 0, true, 1, {"unlocked:1", "selected:1"}},
      {"one short", 99, false, 99, false, 0, {}},
      {"more than enough", 250, false, 150, true, 1, {"unlocked:1", "selected:1"}},
      {"owned: re-select only", 100, true, 100, true, 1, {"selected:1"}},
  };
  Page(2);
  // Page() would give item 1 a price of 100 + 10 * 1 = 110, so the round figure is set here.
  pages[0]->myItems[1].Price = 100;
  MakeShop();
  Record();
  for (const Case& c : cases) {
    ShopItem& item = pages[0]->myItems[1];
    item.unlocked = c.owned;
    coins->SetMyValue(c.balance);
    selected->SetMyValue(0);
    events.clear();
    held.clear();
    item.Buy();
    EXPECT_EQ(coins->MyValue(), c.expectBalance) << c.name;
    EXPECT_EQ(item.unlocked, c.expectOwned) << c.name;
    EXPECT_EQ(selected->MyValue(), c.expectSelected) << c.name;
    EXPECT_EQ(events, c.expectEvents) << c.name;
    EXPECT_EQ(held, c.expectEvents.empty() ? std::vector<int>{} : std::vector<int>{1}) << c.name;
  }
}

// Unlike Buy(), which raises both events for a new knife, Unlock() raises just one, chosen by
// whether the item was owned before the call. The selected value, the holder and the click action
// are served in both cases.
TEST_F(ShopCatalogueTest, UnlockRaisesUnlockedForALockedItemAndSelectedForAnOwnedOne) {
  Page(3);
  MakeShop();
  Record();
  int clicks = 0;
  ShopItem& item = pages[0]->myItems[2];
  item.SetmyOnClickedAction([&clicks] { ++clicks; });
  item.Unlock();
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked:2"}));
  EXPECT_TRUE(item.unlocked);
  EXPECT_EQ(selected->MyValue(), 2);
  events.clear();
  // Moved away from 2 so that the second call has to write the selection again.
  selected->SetMyValue(0);
  item.Unlock();
  EXPECT_EQ(events, (std::vector<std::string>{"selected:2"}));
  EXPECT_EQ(selected->MyValue(), 2);
  EXPECT_EQ(held, (std::vector<int>{2, 2}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(ShopCatalogueTest, AGiftOwnsAndSelectsWithoutEventsOrDuplicates) {
  Page(5);
  ShopUI::ShopData* sd = MakeShop();
  Record();
  sd->UnlockOnboardingKnife(3);
  sd->UnlockOnboardingKnife(3);
  EXPECT_TRUE(sd->GetItemById(3)->unlocked);
  EXPECT_EQ(unlocked->UnlockedItems, (std::vector<int>{3}));
  EXPECT_EQ(selected->MyValue(), 3);
  EXPECT_TRUE(events.empty());
  // An id no item has changes no item but still writes the selection.
  sd->UnlockOnboardingKnife(42);
  EXPECT_EQ(unlocked->UnlockedItems, (std::vector<int>{3}));
  EXPECT_EQ(selected->MyValue(), 42);
}

// Id 4 is the second knife of the second page. An id beyond the catalogue leaves the selection
// alone here, in contrast to the gift, which writes it regardless.
TEST_F(ShopCatalogueTest, ProgressionUnlocksTheKnifeTheBarReached) {
  Page(3);
  Page(3, ShopUI::UnlockType::CustomUnlock);
  ShopUI::ShopData* sd = MakeShop();
  Record();
  progressKnife->SetMyValue(4);
  sd->ProgressionUnlock();
  EXPECT_TRUE(sd->GetItemById(4)->unlocked);
  EXPECT_EQ(selected->MyValue(), 4);
  EXPECT_EQ(events, (std::vector<std::string>{"unlocked:4"}));
  progressKnife->SetMyValue(9);
  sd->ProgressionUnlock();  // no such knife: nothing changes
  EXPECT_EQ(selected->MyValue(), 4);
}

TEST_F(ShopCatalogueTest, TheRefreshIsRaisedOnlyWhenTheSelectionChanges) {
  Page(3);
  ShopUI::ShopData* sd = MakeShop();
  std::vector<int> raised;
  refresh->OnRaiseInt.Add([&raised](int v) { raised.push_back(v); });
  selected->SetMyValue(2);
  // The argument is 0 but the selected value still holds 2, so no refresh follows. Writing 2 once
  // more raises none either.
  sd->OnSelectedItemChanged(0);
  selected->SetMyValue(2);
  selected->SetMyValue(1);
  EXPECT_EQ(raised, (std::vector<int>{2, 1}));
}

TEST_F(ShopCatalogueTest, StartUpWaitsHalfASecondThenBuildsAndShowsTheShopButton) {
  Page(2);
  // Without PopulateShop here, the delayed start-up has to do its work alone.
  ShopUI::ShopData* sd = MakeShop(false);
  auto* button = engine::GameObject::Create("shopButton");
  button->SetActive(false);
  sd->shopButton = button;
  rt->Run(0.4f);
  EXPECT_FALSE(button->activeSelf());
  rt->Run(0.2f);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(sd->pagesMade);  // no shop switch: the pages are not built
}

// Fourteen knives give ids 0 to 13, so 12 and 13 lie outside the range and must stay locked
// however many draws are made.
TEST_F(ShopCatalogueTest, TheRepeatingRandomUnlockGivesAKnifeOfTheFirstTwelveEveryFiveSeconds) {
  Page(14);
  ShopUI::ShopData* sd = MakeShop();
  auto owned = [&] {
    int n = 0;
    for (ShopItem& i : pages[0]->myItems) n += i.unlocked ? 1 : 0;
    return n;
  };
  sd->InvokeRandomUnlock();
  const int first = owned();
  // The bound is 1, which item 0 meets from the set-up, so the test does not count on the first
  // draw adding a knife.
  EXPECT_GE(first, 1);
  rt->Run(4.9f);
  EXPECT_EQ(owned(), first);
  // At one draw every five seconds this leaves room for about twelve more, so a draw that adds
  // nothing does not decide the result.
  rt->Run(60);
  EXPECT_GT(owned(), first);
  EXPECT_FALSE(pages[0]->myItems[12].unlocked);
  EXPECT_FALSE(pages[0]->myItems[13].unlocked);
}

}  // namespace
}  // namespace shop_test
