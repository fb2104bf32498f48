/*
 * Checks which scene a restart loads, the game scene 1 or the map scene 2, from the player level,
 * the last level that showed the map, the bonus flag and two test switches. SetUp wires a
 * RestartScriptableObject to value assets and counts its save events. A test sets the values,
 * calls Load, then compares the active scene and the stored map level.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/data/ABTest.h"
#include "game/data/RestartScriptableObject.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

class RestartTest : public DataFixture {
 protected:
  void SetUp() override {
    // Three empty scenes are registered so that indexes 1 and 2 can become active.
    for (int i = 0; i < 3; ++i) engine::SceneManager::Instance().Register(i, "S" + std::to_string(i), [] {});
    r.playerLevel = Make<IntValue>("PlayerLevel", true);
    r.lastMapLevel = Make<IntValue>("LastMapLevel", true);
    r.bonusLevelActive = Make<BoolValue>("BonusLevelActive");
    useBonus = Make<BoolValue>("UseBonusLevel");
    useMap = Make<BoolValue>("UseMap");
    r.useBonusLevel = Test(useBonus);
    r.MapAbTest = Test(useMap);
    r.OnTriggerSave = MakeAsset<GameEvent>("OnTriggerSave");
    r.OnTriggerSave->OnRaiseEmpty.Add([this] { ++saves; });
  }
  // The three lists are parallel, one entry per switch. With criteria true the test follows its
  // switch, so a row turns it on or off by writing the BoolValue.
  ABTest* Test(BoolValue* sw) {
    auto* t = MakeAsset<ABTest>(sw->Name + "ABTest");
    t->abTests = {sw};
    t->criteria = {true};
    t->deactivationEffect = {true};
    return t;
  }
  // A frame runs between the request and the reading of the active scene.
  int Load(int index) {
    r.LoadScene(index);
    rt.Frame(1 / 60.f);
    return engine::SceneManager::activeSceneIndex();
  }

  RestartScriptableObject r;
  BoolValue* useBonus = nullptr;
  BoolValue* useMap = nullptr;
  int saves = 0;
};

TEST_F(RestartTest, ChoosesGameOrMapScene) {
  struct Case {
    int level, lastMap;
    bool bonusTest, mapTest, bonusActive;
    int scene, lastMapAfter;
  };
  // With level 10 and last map 5 the map is due, and lastMapLevel becomes 10. Level 7 is no
  // multiple of five, so it reaches scene 2 only when a bonus level was active.
  const Case cases[] = {
      {10, 5, true, true, false, 1, 5},     // a bonus level comes first
      {10, 5, false, true, false, 2, 10},   // every fifth level shows the map once
      {10, 10, false, true, false, 1, 10},  // ... only once per level
      {10, 5, false, false, false, 1, 5},   // map test off
      {7, 5, false, true, true, 2, 7},      // after a bonus level
      {7, 5, false, true, false, 1, 5},    {0, 5, false, true, false, 1, 5},  // level 0 never shows the map
      {-5, 0, false, true, false, 1, 0},                                      // nor a negative multiple
      {5, 0, true, true, true, 2, 5},  // bonus already active: the bonus rule does not hold
  };
  for (const Case& c : cases) {
    r.playerLevel->Value = c.level;
    r.lastMapLevel->Value = c.lastMap;
    useBonus->Value = c.bonusTest;
    useMap->Value = c.mapTest;
    r.bonusLevelActive->Value = c.bonusActive;
    // The counter runs on across rows, so each row checks its growth by one.
    const int before = saves;
    EXPECT_EQ(Load(1), c.scene) << c.level << "/" << c.lastMap;
    EXPECT_EQ(r.lastMapLevel->Value, c.lastMapAfter) << c.level;
    EXPECT_EQ(saves, before + 1);
  }
}

// The first load stores 10 as the last map level, so the second finds the map already shown.
TEST_F(RestartTest, RepeatingTheSameLevelLoadsTheGameScene) {
  r.playerLevel->Value = 10;
  r.lastMapLevel->Value = 5;
  useMap->Value = true;
  EXPECT_EQ(Load(1), 2);
  EXPECT_EQ(Load(1), 1);
}
