/*
 * Drives a bare game manager and a minimal singleton component, each in a fresh runtime, and
 * checks what they do to state held elsewhere. The manager works on value assets through pointers,
 * so each test makes them as locals, wires them after the component is added and reads them back.
 * GlobalDate is process-wide, so the test that changes it resets it before returning.
 */
#include "game/flow/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/BoolValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/util/SingletonMono.h"

namespace {

TEST(GameManager, PlayerLevelControll) {
  struct Case {
    bool useBonus, bonusActive, challenge;
    int level, currentBonus;
  } cases[] = {
      {true, true, false, 5, 5},   // a bonus level was just played: level stays, remembered
      {true, false, false, 6, 0},  // a normal level: one up
      {false, true, false, 6, 0},
      {true, true, true, 5, 0},  // challenge runs leave both alone
  };
  for (const auto& c : cases) {
    engine::Runtime rt;
    DataSystem::BoolValue useBonus, bonusActive;
    DataSystem::IntValue level, currentBonus;
    useBonus.Value = c.useBonus;
    bonusActive.Value = c.bonusActive;
    level.Value = 5;
    int notified = 0;
    level.MyValueChanged.Add([&](int) { ++notified; });
    GlobalDate::isChallengeMode = c.challenge;
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<QuilloManagers::GameManager>();
    gm->UseBonusLevel = &useBonus;
    gm->BonusLevelActive = &bonusActive;
    gm->playerlevel = &level;
    gm->currentBonusLevel = &currentBonus;
    gm->PlayerLevelControll();
    EXPECT_EQ(level.Value, c.level);
    EXPECT_EQ(currentBonus.Value, c.currentBonus);
    // The starting 5 is written before the case acts, so the one expected notification belongs to
    // the step to 6; a level that stays at 5 must raise none.
    EXPECT_EQ(notified, c.level == 6 ? 1 : 0);
  }
  GlobalDate::ResetForProcess();
}

TEST(GameManager, DisablingClearsRunSwitchesAndCreationResetsTimeScale) {
  engine::Runtime rt;
  DataSystem::BoolValue started, over;
  started.Value = over.Value = true;
  int calls = 0;
  started.MyValueChanged.Add([&](bool) { ++calls; });
  engine::Time::SetTimeScale(0);
  auto* go = engine::GameObject::Create("GameManager");
  auto* gm = go->AddComponent<QuilloManagers::GameManager>();
  // No frame has run since the scale was set to 0, so the reset must happen while the component is
  // being added.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  gm->GameStarted = &started;
  gm->GameOver = &over;
  go->SetActive(false);
  EXPECT_FALSE(started.Value);
  EXPECT_FALSE(over.Value);
  EXPECT_EQ(calls, 1);
}

class Keeper : public SingletonMono<Keeper> {
 public:
  int awoken = 0;
  void AwakeValidly() override { ++awoken; }
};

TEST(SingletonMono, SecondInstanceDestroysItselfAndInstanceCreatesOnDemand) {
  engine::Runtime rt;
  Keeper* created = Keeper::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name(), "Keeper");
  EXPECT_EQ(created->awoken, 1);
  auto* second = engine::GameObject::Create("Another");
  Keeper* dup = second->AddComponent<Keeper>();
  // Read before the frame below, after which the duplicate and its object are gone.
  EXPECT_EQ(dup->awoken, 0);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(engine::GameObject::Find("Another"), nullptr);
  EXPECT_EQ(Keeper::Instance(), created);
  EXPECT_TRUE(Keeper::IsInstantiated());
}

}  // namespace
