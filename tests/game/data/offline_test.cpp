/*
 * Drives the offline reward through simulated pause and resume. SetUp fixes the wall clock and
 * hooks a listener that copies each raised number into raised. A test then pauses the runtime,
 * advances the clock by hand and resumes, and the holder turns the gap into whole minutes. The
 * clock and the GlobalDate fields are static, so TearDown puts both back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

class OfflineTest : public DataFixture {
 protected:
  void SetUp() override {
    engine::WallClock::Set(*engine::DateTime::FromParts(2026, 12, 23, 10, 0, 0));
    holder = engine::GameObject::Create("GlobalEventHolder")->AddComponent<GlobalEventHolder>();
    holder->OnGameOffLine = MakeAsset<GameEvent>("OnGameOffLine");
    holder->OnGameOffLine->OnRaiseInt.Add([this](int m) { raised.push_back(m); });
  }
  void TearDown() override {
    engine::WallClock::UseSystemClock();
    GlobalDate::ResetForProcess();
  }
  GlobalEventHolder* holder = nullptr;
  std::vector<int> raised;
};

TEST_F(OfflineTest, ResumeRaisesTheRewardAfterFiveMinutesInTheMenu) {
  struct Case {
    double secondsAway;
    GlobalDate::GameState state;
    std::vector<int> raised;
  };
  // The gap counts from 300 seconds: 299 raises nothing. 61 minutes and 30 seconds raises 61, so
  // the odd seconds are dropped. Half an hour away during PLAY also raises nothing.
  const Case cases[] = {
      {4 * 60 + 59, GlobalDate::GameState::MENU, {}},
      {5 * 60, GlobalDate::GameState::MENU, {5}},
      {30 * 60, GlobalDate::GameState::PLAY, {}},
      {61 * 60 + 30, GlobalDate::GameState::MENU, {61}},
  };
  for (const Case& c : cases) {
    // The listener only appends, so the list is emptied before each row.
    raised.clear();
    GlobalDate::gameState = c.state;
    rt.SendApplicationPause(true);
    EXPECT_TRUE(GlobalDate::canOpenOffline);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("LastPauseGameTime"));
    engine::WallClock::Advance(c.secondsAway);
    rt.SendApplicationPause(false);
    EXPECT_EQ(raised, c.raised) << c.secondsAway;
    EXPECT_FALSE(GlobalDate::canOpenOffline);
  }
}

TEST_F(OfflineTest, MissingOrDamagedPauseTimeCountsNoTimeAway) {
  GlobalDate::gameState = GlobalDate::GameState::MENU;
  holder->PopOfflineReward();
  engine::PlayerPrefs::SetString("LastPauseGameTime", "yesterday-ish");
  // Set by hand because no pause is sent here; the damaged text must be read by an armed call.
  GlobalDate::canOpenOffline = true;
  holder->PopOfflineReward();
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(GlobalDate::canOpenOffline);
}

TEST_F(OfflineTest, LatestHolderIsTheInstance) {
  EXPECT_EQ(GlobalEventHolder::_aInstance(), holder);
  auto* second = engine::GameObject::Create("Second")->AddComponent<GlobalEventHolder>();
  EXPECT_EQ(GlobalEventHolder::_aInstance(), second);
}
