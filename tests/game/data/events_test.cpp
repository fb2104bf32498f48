/*
 * Checks how a GameEvent passes a raise on to its listeners, to handlers added in code and to a
 * chained event. Listeners register when enabled and unregister when disabled, which may happen in
 * the middle of a raise, so several tests pin down the order and the effect of such changes. The
 * last tests cover listeners with a delay, whose answers wait on scaled game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/data/ABTest.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

class EventsTest : public DataFixture {
 protected:
  // The time scale is global, so it is restored even if a test stops while it is 0.
  ~EventsTest() override { engine::Time::SetTimeScale(1); }

  // Creates an enabled listener on its own object. The object's name is the one the event records
  // in registeredListeners.
  GameEventListeners* Listen(GameEvent* e, const std::string& who, float delay = 0) {
    auto* go = engine::GameObject::Create(who);
    auto* l = go->AddComponent<GameEventListeners>();
    // Wired before enabling, as the editor would.
    l->SetEnabled(false);
    l->Event = e;
    l->delay = delay;
    l->SetEnabled(true);
    return l;
  }
  std::vector<std::string> log;
};

// Registered as A, B, C, the listeners answer C, B, A; handlers added in code follow, and the
// chained event comes last. The chained event is raised empty, so the 3 is not passed on.
TEST_F(EventsTest, ListenersAnswerLastRegisteredFirstThenHandlersThenChain) {
  auto* e = MakeAsset<GameEvent>("OnGameSuccess");
  auto* chained = MakeAsset<GameEvent>("OnTriggerSave");
  e->DefaultGameEventTOCall = chained;
  for (const char* who : {"A", "B", "C"})
    Listen(e, who)->OnRaiseInt.AddListener([this, who](int v) { log.push_back(who + std::to_string(v)); });
  e->OnRaiseInt.Add([this](int v) { log.push_back("code" + std::to_string(v)); });
  chained->OnRaiseEmpty.Add([this] { log.push_back("chained"); });
  std::vector<std::string> raised;
  auto sub = GameEvent::OnAnyRaise.Subscribe([&](const std::string& n) { raised.push_back(n); });

  e->RaiseInt(3);
  EXPECT_EQ(log, (std::vector<std::string>{"C3", "B3", "A3", "code3", "chained"}));
  EXPECT_EQ(raised, (std::vector<std::string>{"OnGameSuccess", "OnTriggerSave"}));
}

// The raise walks the list from its end, so a listener that removes itself does not shift those
// still to be called. The second raise shows that C is really gone.
TEST_F(EventsTest, SelfUnregisteringListenerDoesNotSkipTheOthers) {
  auto* e = MakeAsset<GameEvent>("E");
  Listen(e, "A")->OnRaiseEmpty.AddListener([this] { log.push_back("A"); });
  Listen(e, "B")->OnRaiseEmpty.AddListener([this] { log.push_back("B"); });
  auto* c = Listen(e, "C");
  c->OnRaiseEmpty.AddListener([this, c] {
    log.push_back("C");
    c->SetEnabled(false);
  });
  e->RaiseEmpty();
  EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
  log.clear();
  e->RaiseEmpty();
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventsTest, ListenerRemovingOthersMidRaiseNeverOverruns) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* a = Listen(e, "A");
  auto* b = Listen(e, "B");
  a->OnRaiseEmpty.AddListener([this] { log.push_back("A"); });
  b->OnRaiseEmpty.AddListener([this] { log.push_back("B"); });
  auto* c = Listen(e, "C");
  c->OnRaiseEmpty.AddListener([&] {
    log.push_back("C");
    c->SetEnabled(false);
    b->SetEnabled(false);
  });
  e->RaiseEmpty();
  // C removed itself and B: index 1 is now past the end and skipped, A still answers.
  EXPECT_EQ(log, (std::vector<std::string>{"C", "A"}));
}

TEST_F(EventsTest, RegisteringTwiceAnswersOnceAndNamesAreRecorded) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* a = Listen(e, "A");
  a->OnRaiseEmpty.AddListener([this] { log.push_back("A"); });
  // The listener was registered when it was enabled, so this call must not add a second entry.
  e->RegisterListener(a);
  e->RaiseEmpty();
  EXPECT_EQ(log.size(), 1u);
  a->SetEnabled(false);
  EXPECT_TRUE(e->listeners.empty());
  EXPECT_EQ(*e->registeredListeners, std::vector<std::string>{"A"}) << "names are never removed";
  // Drops the list of names altogether; registering must still add the listener itself.
  e->registeredListeners.reset();
  e->RegisterListener(a);  // tolerates a missing name list
  EXPECT_EQ(e->listeners.size(), 1u);
}

// RaiseABTest is the exception among the raises tried here: it reaches its handlers but leaves the
// chained event alone, while the integer and callback raises each trigger it once.
TEST_F(EventsTest, ABTestRaiseDoesNotChainButOthersDo) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* chained = MakeAsset<GameEvent>("Chained");
  e->DefaultGameEventTOCall = chained;
  int chainedCount = 0;
  chained->OnRaiseEmpty.Add([&] { ++chainedCount; });
  ABTest* seen = nullptr;
  e->OnRaiseABTest.Add([&](ABTest* t) { seen = t; });
  auto* test = MakeAsset<ABTest>("T");
  e->RaiseABTest(test);
  EXPECT_EQ(seen, test);
  EXPECT_EQ(chainedCount, 0);
  e->RaiseInt(1);
  EXPECT_EQ(chainedCount, 1);
  bool called = false;
  e->RaiseBoolCallback([&](bool) { called = true; });
  EXPECT_EQ(chainedCount, 2);
  EXPECT_FALSE(called) << "nobody answered the callback";
}

TEST_F(EventsTest, DelayedIntResponsesRunOnScaledTime) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* l = Listen(e, "L", 0.5f);
  std::vector<std::pair<float, int>> got;
  l->OnRaiseInt.AddListener([&](int v) { got.emplace_back(engine::Time::time(), v); });
  bool boolNow = false;
  l->OnRaiseBool.AddListener([&](bool v) { boolNow = v; });

  e->RaiseBool(true);
  EXPECT_TRUE(boolNow) << "only empty and integer raises are delayed";
  e->RaiseInt(3);
  EXPECT_TRUE(got.empty());
  // 0.45 is just short of the delay of 0.5, and the further 0.1 takes the total to 0.55, just past
  // it.
  rt.Run(0.45f);
  EXPECT_TRUE(got.empty());
  rt.Run(0.1f);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].second, 3);
}

TEST_F(EventsTest, DelayHeldByTimeScaleZero) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* l = Listen(e, "L", 0.5f);
  int answers = 0;
  l->OnRaiseEmpty.AddListener([&] { ++answers; });
  e->RaiseEmpty();
  // The wait has already begun when time stops. The 2.0 run at scale 0 counts for nothing, and the
  // answer comes only after 0.6 at normal scale.
  engine::Time::SetTimeScale(0);
  rt.Run(2.0f);
  EXPECT_EQ(answers, 0);
  engine::Time::SetTimeScale(1);
  rt.Run(0.6f);
  EXPECT_EQ(answers, 1);
}

// A second raise neither restarts nor replaces the pending one: each keeps its own timer and
// value.
TEST_F(EventsTest, EachRaiseDuringADelayAnswersOnceWithItsOwnValue) {
  auto* e = MakeAsset<GameEvent>("E");
  auto* l = Listen(e, "L", 1.0f);
  std::vector<std::pair<float, int>> got;
  l->OnRaiseInt.AddListener([&](int v) { got.emplace_back(engine::Time::time(), v); });
  e->RaiseInt(1);
  rt.Run(0.1f);
  e->RaiseInt(2);
  rt.Run(1.5f);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].second, 1);
  EXPECT_EQ(got[1].second, 2);
  // Both wait 1.0, so the answers are as far apart as the raises, 0.1; the tolerance allows for
  // answers falling on frame boundaries.
  EXPECT_NEAR(got[1].first - got[0].first, 0.1f, 0.02f);
}
