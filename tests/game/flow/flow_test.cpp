/*
 * Tests the steps between starting the game and playing a level: the initializer chain, the wait
 * for remote settings, the channel and VIP data in GlobalDate, and the tap that starts a run.
 * These steps continue through callbacks, so the tests hold callbacks back, call them late or
 * twice, and count what was raised. Simulated time is advanced by the runtime. GlobalDate and
 * RemoteConfigLoader keep static state, so tests that change it call ResetForProcess.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkSimulator.h"
#include "game/abtest/RemoteConfigLoader.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/flow/GameInitializer.h"
#include "game/flow/LoadingPanel.h"
#include "game/flow/TapTOStartLogic.h"

namespace {

// A chain member that records its start and calls back at once or when told.
class Member : public engine::Component, public IInitializable {
 public:
  std::vector<std::string>* trace = nullptr;
  std::string id;
  bool sync = true;
  // Holds the callback of a member that is not sync, until the test calls it.
  std::function<void()> pending;
  std::string myName() const override { return id; }
  int InitOrder() const override { return 0; }
  void SetInitOrder(int) override {}
  engine::GameObject* GetMyGameObject() override { return &gameObject(); }
  std::string GetScriptName() const override { return "Member"; }
  void OnInitialized(std::function<void()> cb) override {
    trace->push_back("start " + id);
    if (sync) {
      // The "after" entry is written only once the callback has returned, so the trace shows
      // whatever the callback started in between.
      cb();
      trace->push_back("after " + id);
    } else {
      pending = std::move(cb);
    }
  }
};

TEST(GameInitializer, SynchronousMemberStartsNextInsideItsOwnCall) {
  engine::Runtime rt;
  DataSystem::GameEvent done;
  int raised = 0;
  done.OnRaiseEmpty.Add([&] { ++raised; });
  std::vector<std::string> trace;
  auto* go = engine::GameObject::Create("Chain");
  GameLogic::GameInitializer* init = nullptr;
  Member* last = nullptr;
  {
    engine::Runtime::BuildScope scope;
    init = go->AddComponent<GameLogic::GameInitializer>();
    init->OnGameInitialized = &done;
    for (const char* id : {"a", "b", "c"}) {
      auto* m = engine::GameObject::Create(id)->AddComponent<Member>();
      m->trace = &trace;
      m->id = id;
      // Only the last member waits, which leaves the chain one step short of its end.
      m->sync = std::string(id) != "c";
      init->GI_initializablesList.emplace_back(m, &m->gameObject(), id);
      last = m;
    }
  }
  rt.Frame(1 / 60.f);
  // The callback of a starts b, and that of b starts c, all nested. So "after b" comes before
  // "after a", and c has no such entry because its callback is still pending.
  EXPECT_EQ(trace, (std::vector<std::string>{"start a", "start b", "start c", "after b", "after a"}));
  EXPECT_EQ(raised, 0);
  last->pending();
  EXPECT_EQ(raised, 1);
  last->pending();  // a second call back at the end does not start the run again
  EXPECT_EQ(raised, 1);
}

// With no member to call back, the initializer itself must raise the event, or startup would wait
// forever.
TEST(GameInitializer, EmptyListRaisesAtStart) {
  engine::Runtime rt;
  DataSystem::GameEvent done;
  int raised = 0;
  done.OnRaiseEmpty.Add([&] { ++raised; });
  auto* init = engine::GameObject::Create("Chain")->AddComponent<GameLogic::GameInitializer>();
  init->OnGameInitialized = &done;
  rt.Frame(1 / 60.f);
  EXPECT_EQ(raised, 1);
}

TEST(GlobalDate, ChannelTests) {
  // Longer names such as oppoml and xiaomimj count as their channel, and letter case matters: OPPO
  // is not accepted. An empty channel is neither.
  struct Case {
    const char* channel;
    bool oppo, xiaomi;
  } cases[] = {{"oppoml", true, false}, {"oppo", true, false},    {"opposd", true, false},
               {"oppo2", true, false},  {"xiaomi", false, true},  {"xiaomimj", false, true},
               {"", false, false},      {"huawei", false, false}, {"OPPO", false, false}};
  for (const auto& c : cases) {
    GlobalDate::channel = c.channel;
    EXPECT_EQ(GlobalDate::IsOPPOChannel(), c.oppo) << c.channel;
    EXPECT_EQ(GlobalDate::IsXiaoMIChannel(), c.xiaomi) << c.channel;
  }
  GlobalDate::ResetForProcess();
}

TEST(GlobalDate, VipItemsRoundTrip) {
  engine::PlayerPrefs::DeleteAll();
  GlobalDate::unLockVipItem.clear();
  GlobalDate::UnLockVipItem("a");
  GlobalDate::UnLockVipItem("b");
  // Unlocking the same item twice must not store it twice.
  GlobalDate::UnLockVipItem("a");
  // The stored text ends in a comma, and reading it back must not turn that into an empty third
  // item.
  EXPECT_EQ(engine::PlayerPrefs::GetString("unLockVipItem"), "a,b,");
  GlobalDate::unLockVipItem.clear();
  // The list and the flag are both cleared, as in a new process, so that the items below come from
  // the store.
  GlobalDate::initUnlock = false;
  GlobalDate::InitUnlockVipItem();
  EXPECT_EQ(GlobalDate::unLockVipItem, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(GlobalDate::IsUnLock("b"));
  GlobalDate::ResetForProcess();
  engine::PlayerPrefs::DeleteAll();
}

TEST(TapTOStartLogic, OffersAndGuard) {
  // In these rows levels 4 and 9 offer the unlock and 2 and 7 the big weapon, so each offer
  // returns five levels later. Level 7 starts the run directly once bigWeapon is set, and
  // challenge mode suppresses the offer at level 4.
  struct Case {
    int level;
    bool bigWeapon, challenge;
    const char* expect;  // "unlock", "big" or "run"
  } cases[] = {{4, false, false, "unlock"}, {9, false, false, "unlock"}, {7, false, false, "big"},
               {2, false, false, "big"},    {7, true, false, "run"},     {4, false, true, "run"},
               {1, false, false, "run"},    {0, false, false, "run"}};
  for (const auto& c : cases) {
    engine::Runtime rt;
    DataSystem::IntValue level;
    level.Value = c.level;
    GlobalDate::bigWeapon = c.bigWeapon;
    GlobalDate::isChallengeMode = c.challenge;
    auto* tap = engine::GameObject::Create("StartArea")->AddComponent<TapTOStartLogic>();
    tap->level = &level;
    // Stays "run" when neither offer handler is called.
    std::string opened = "run";
    std::function<void()> close;
    int runs = 0;
    tap->_unlockWeaponOnAd = [&](std::function<void()> cb) {
      // The handler keeps the callback instead of calling it, which leaves the offer open during
      // the second tap.
      opened = "unlock";
      close = cb;
    };
    tap->_bigWeapon = [&](std::function<void()> cb) {
      opened = "big";
      close = cb;
    };
    tap->OnPointerDownEvent.AddListener([&] { ++runs; });
    tap->OnPointerDown();
    tap->OnPointerDown();  // a second tap while waiting is ignored
    EXPECT_EQ(opened, c.expect) << c.level;
    // Closing the offer starts the run. Rows without an offer have no callback, and their run has
    // already started on the first tap.
    if (close) close();
    EXPECT_EQ(runs, 1) << c.level;
  }
  GlobalDate::ResetForProcess();
}

// The publisher SDK answering after `initDelay` seconds (negative: never).
void RunLoader(double initDelay, float seconds, int& notified) {
  engine::Runtime rt;
  engine::sdk::SdkSystem sdk(rt);
  // Runs before the loader exists, so settings applied by an earlier case are gone.
  RemoteConfigLoader::ResetForProcess();
  engine::sdk::Sdk::Simulator().Configure(
      {{"publisher", {{"initDelay", initDelay}, {"remote", {{"useMap", true}}}}}});
  // Subscribed before the loader is created, so that no notification is missed. The subscription
  // is kept in a local because it has to last through the run below.
  auto sub = RemoteConfigLoader::OnInitFinishedEvent.Subscribe([&] { ++notified; });
  engine::GameObject::Create("RemoteConfigLoader")->AddComponent<RemoteConfigLoader>();
  rt.Run(seconds);
}

TEST(RemoteConfigLoader, EmergencyDelay) {
  // Without an answer the loader gives up after five seconds: nothing at 4.9, one notification at
  // 5.1, and still one at 12. An answer after 2 seconds notifies at once with the remote value,
  // and the emergency delay must not notify a second time.
  struct Case {
    double initDelay;
    float seconds;
    int notified;
    bool remoteApplied;
  } cases[] = {
      {-1, 4.9f, 0, false}, {-1, 5.1f, 1, false}, {-1, 12, 1, false}, {2, 2.5f, 1, true}, {2, 12, 1, true}};
  for (const auto& c : cases) {
    int notified = 0;
    RunLoader(c.initDelay, c.seconds, notified);
    EXPECT_EQ(notified, c.notified) << c.initDelay << " " << c.seconds;
    EXPECT_EQ(RemoteConfigLoader::RemoteSettings.useMap, c.remoteApplied) << c.initDelay << " " << c.seconds;
  }
  RemoteConfigLoader::ResetForProcess();
  engine::sdk::Sdk::Simulator().Reset();
}

TEST(RemoteConfigLoader, LateSdkAnswerIsIgnored) {
  int notified = 0;
  // The answer comes at 7 seconds, after the emergency delay has already let the game go on. The
  // run lasts until 10, so both have happened: one notification, and useMap keeps its default
  // because settings must not change under a running game.
  RunLoader(7, 10, notified);
  EXPECT_EQ(notified, 1);
  EXPECT_FALSE(RemoteConfigLoader::RemoteSettings.useMap);
  RemoteConfigLoader::ResetForProcess();
  engine::sdk::Sdk::Simulator().Reset();
}

}  // namespace
