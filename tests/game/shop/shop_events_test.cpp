// Shop events: listener order, registration, delays and default-event chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shop/ShopEventListener.h"
#include "tests/game/shop/ShopFixture.h"

namespace shop_test {
namespace {

// Checks who hears a shop event, in what order and when. Listener components attach themselves to
// an event while active and forward its raises, at once or after a delay, to callbacks that write
// into the shared log. An event serves its listeners before passing on to its default event, so
// the log shows the whole path of a raise.
class ShopEventsTest : public ShopFixture {
 protected:
  ShopUI::ShopEventListener* Listener(const std::string& name, ShopUI::ShopEvent* e, float delay = 0) {
    // Event is assigned before the scope closes, and the tests find the listener registered
    // without running a frame.
    engine::Runtime::BuildScope scope;
    auto* l = engine::GameObject::Create(name)->AddComponent<ShopUI::ShopEventListener>();
    l->Event = e;
    l->delay = delay;
    // The name is captured by copy because callers pass literals, whose temporary string is gone
    // once this method returns.
    l->OnRaiseShopItem.AddPersistent([this, name](ShopUI::ShopItem*) { log.push_back(name + " item"); });
    l->OnRaiseEmpty.AddPersistent([this, name] { log.push_back(name + " empty"); });
    return l;
  }
  std::vector<std::string> log;
};

TEST_F(ShopEventsTest, LastRegisteredHearsFirstThenCodeSubscribers) {
  Listener("A", unlockedEvent);
  Listener("B", unlockedEvent);
  unlockedEvent->OnRaiseShopItem.Add([this](ShopUI::ShopItem*) { log.push_back("code"); });
  unlockedEvent->RaiseShopItem(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"B item", "A item", "code"}));
}

TEST_F(ShopEventsTest, RegisteringTwiceKeepsOneEntryAndADisabledListenerHearsNothing) {
  ShopUI::ShopEventListener* a = Listener("A", unlockedEvent);
  unlockedEvent->RegisterListener(a);
  EXPECT_EQ(unlockedEvent->listeners.size(), 1u);
  a->gameObject().SetActive(false);
  EXPECT_TRUE(unlockedEvent->listeners.empty());
  unlockedEvent->RaiseEmpty();
  EXPECT_TRUE(log.empty());
}

TEST_F(ShopEventsTest, ADelayedListenerForwardsEachRaiseAfterItsDelay) {
  Listener("A", unlockedEvent, 0.5f);
  unlockedEvent->RaiseShopItem(nullptr);
  rt->Run(0.1f);
  unlockedEvent->RaiseShopItem(nullptr);
  rt->Run(0.35f);
  EXPECT_TRUE(log.empty());
  rt->Run(0.1f);
  EXPECT_EQ(log.size(), 1u);
  rt->Run(0.1f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ShopEventsTest, ADeactivatedListenerDropsItsPendingForwards) {
  ShopUI::ShopEventListener* a = Listener("A", unlockedEvent, 0.5f);
  unlockedEvent->RaiseShopItem(nullptr);
  a->gameObject().SetActive(false);
  rt->Run(1);
  EXPECT_TRUE(log.empty());
}

// Only the first event passes the item to its listeners. The chained events are raised empty,
// whichever kind of raise began the chain.
TEST_F(ShopEventsTest, DefaultEventsChainInOrderEachAfterItsListeners) {
  auto* second = Make<ShopUI::ShopEvent>("Second");
  auto* third = Make<ShopUI::ShopEvent>("Third");
  unlockedEvent->DefaultShopEventTOCall = second;
  second->DefaultShopEventTOCall = third;
  Listener("A", unlockedEvent);
  Listener("B", second);
  Listener("C", third);
  unlockedEvent->RaiseShopItem(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"A item", "B empty", "C empty"}));
  log.clear();
  unlockedEvent->RaiseEmpty();
  EXPECT_EQ(log, (std::vector<std::string>{"A empty", "B empty", "C empty"}));
}

// The first event leads to the second and back again. The chain must stop at an event it has
// already raised, or it would never end.
TEST_F(ShopEventsTest, ALoopingDefaultChainStopsWhereItRepeats) {
  auto* second = Make<ShopUI::ShopEvent>("Second");
  unlockedEvent->DefaultShopEventTOCall = second;
  second->DefaultShopEventTOCall = unlockedEvent;
  Listener("A", unlockedEvent);
  Listener("B", second);
  unlockedEvent->RaiseEmpty();
  EXPECT_EQ(log, (std::vector<std::string>{"A empty", "B empty"}));
}

}  // namespace
}  // namespace shop_test
