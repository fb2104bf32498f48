/*
 * Exercises the in-game debug tools without a real scene: the option switches with their presets,
 * the cheat panel, the on-screen message line and the prop grid. Each test builds objects inside a
 * Runtime, fills in component fields by hand, calls the methods a button or input field would
 * trigger, and reads back values, text or transforms. Time scale, PlayerPrefs and GlobalDate::noAd
 * are shared by the whole process, so tests set the value they depend on or restore it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/diagnostics/CanvasDebug.h"
#include "game/diagnostics/DebugOptions.h"
#include "game/diagnostics/GMPlanel.h"
#include "game/diagnostics/PropsManager.h"
#include "tests/support/OwnedAssets.h"

namespace {

using DataSystem::BoolValue;
using DataSystem::IntValue;

// The debug options over free-standing switches; no restart asset, so presets stay here.
class DebugOptionsTest : public ::testing::Test {
 protected:
  DebugOptionsTest() {
    engine::PlayerPrefs::DeleteAll();
    // The components are created and their fields filled in while this scope is open.
    engine::Runtime::BuildScope scope;
    o = engine::GameObject::Create("DebugOptions")->AddComponent<GameLogic::DebugOptions>();
    // Holds the addresses of the pointer fields, so that the loop below can give each field its
    // own asset. A new switch on DebugOptions has to be added here, otherwise its pointer is not
    // set by this fixture.
    BoolValue** switches[] = {
        &o->useShop,           &o->useBaseEnd,       &o->useSpinningEnd, &o->useBaseEndDoubleMoney,
        &o->useEnemyObstacles, &o->useZonning,       &o->useVerticality, &o->useExtraLifeRW,
        &o->useCustomLevel,    &o->useCutPercentage, &o->useDiamonds,    &o->useBonusLevel,
        &o->useCutMultiplier,  &o->USEDEBUGPANNEL};
    int i = 0;
    for (BoolValue** s : switches) *s = owned.Make<BoolValue>("switch" + std::to_string(i++));
    o->currentWorld = owned.Make<IntValue>("CurrentWorld");
    o->playerLevel = owned.Make<IntValue>("PlayerLevel");
    // Not named MainScore, because an IntValue of that name keeps its number in PlayerPrefs.
    o->mainScore = owned.Make<IntValue>("Coins");
    o->inpt_playerLevel = engine::GameObject::Create("level")->AddComponent<engine::InputField>();
    o->inpt_curentWorld = engine::GameObject::Create("world")->AddComponent<engine::InputField>();
  }
  ~DebugOptionsTest() override { engine::PlayerPrefs::DeleteAll(); }

  // baseEnd, vertic., zoning, extraLife, shop, doubleMoney, spinning, enemyObst., cutPct,
  // customLvl, diamonds, bonus, cutMult, as a string of 0 and 1.
  std::string Switches() const {
    std::string s;
    // The order here defines the columns of the preset table. USEDEBUGPANNEL is left out and
    // checked on its own.
    for (BoolValue* v :
         {o->useBaseEnd, o->useVerticality, o->useZonning, o->useExtraLifeRW, o->useShop,
          o->useBaseEndDoubleMoney, o->useSpinningEnd, o->useEnemyObstacles, o->useCutPercentage,
          o->useCustomLevel, o->useDiamonds, o->useBonusLevel, o->useCutMultiplier})
      s += v->MyValue() ? '1' : '0';
    return s;
  }
  // Covers the same thirteen switches as Switches and goes through their setters.
  void SetAll(bool on) {
    for (BoolValue* v :
         {o->useBaseEnd, o->useVerticality, o->useZonning, o->useExtraLifeRW, o->useShop,
          o->useBaseEndDoubleMoney, o->useSpinningEnd, o->useEnemyObstacles, o->useCutPercentage,
          o->useCustomLevel, o->useDiamonds, o->useBonusLevel, o->useCutMultiplier})
      v->SetMyValue(on);
  }

  // Declared before the runtime, so it is destroyed after it and the assets outlive the components
  // that point to them.
  OwnedAssets owned;
  engine::Runtime rt;
  GameLogic::DebugOptions* o = nullptr;
};

// The spinning end excludes the base end and its double money, and verticality excludes enemy
// obstacles. Turning one on clears its rival, while turning one off leaves the rival alone.
TEST_F(DebugOptionsTest, ExclusiveEndingsAndObstacleStyles) {
  o->UseBaseEndExtraMoney(true);
  EXPECT_TRUE(o->useBaseEnd->MyValue());
  EXPECT_TRUE(o->useBaseEndDoubleMoney->MyValue());
  EXPECT_FALSE(o->useSpinningEnd->MyValue());
  o->UseSpinWheelEnd(true);
  EXPECT_TRUE(o->useSpinningEnd->MyValue());
  EXPECT_FALSE(o->useBaseEnd->MyValue());
  EXPECT_FALSE(o->useBaseEndDoubleMoney->MyValue());

  o->useEnemyObstacles->SetMyValue(true);
  o->UseVerticality(false);
  EXPECT_TRUE(o->useEnemyObstacles->MyValue()) << "switching off touches only its own switch";
  o->UseVerticality(true);
  EXPECT_FALSE(o->useEnemyObstacles->MyValue());
  o->UseEnemyObstacles(true);
  EXPECT_FALSE(o->useVerticality->MyValue());
}

TEST_F(DebugOptionsTest, PresetsLeaveTheirTableOfSwitches) {
  // Read by column: ABSpinnWheel, 0111001000000, leaves the base end off, verticality, zoning and
  // extra life on, shop and double money off, and the spinning end on. ABCustomLevel sets columns
  // 1, 5, 9 and 10.
  const std::pair<const char*, const char*> table[] = {
      {"ABBaseGame", "1111000000000"},
      {"ABShop", "1111100000000"},
      {"ABBaseExtraMoney", "1111010000000"},
      {"ABSpinnWheel", "0111001000000"},
      {"ABEnemyObstacles", "1011100100000"},
      {"ABCustomLevel", "1000100011000"},
      {"ABDiamonds", "1111000000100"},
      {"ABBonusLevel", "1111000000010"},
      {"ABUseKitchenAndBedroom", "1111000000000"},
      {"ABUseBaseKitchenAndBedroom", "1111000000000"},
      {"ABUseCutMultiplier", "1111000000001"},
  };
  // Each preset runs from all off and from all on. The same result from both starts proves that it
  // writes each column instead of relying on what was there.
  for (bool start : {false, true}) {
    for (const auto& [preset, expected] : table) {
      SetAll(start);
      o->USEDEBUGPANNEL->SetMyValue(false);
      ASSERT_TRUE(o->ApplyPreset(preset));
      EXPECT_EQ(Switches(), expected) << preset << " from all " << start;
      EXPECT_TRUE(o->USEDEBUGPANNEL->MyValue()) << preset;
    }
    // The "untouched" columns keep what was there.
    SetAll(start);
    o->ApplyPreset("ABCutPercentage");
    // The tenth column, the custom level, keeps its start value under ABCutPercentage. TotalReset
    // does the same with the thirteenth, the cut multiplier.
    EXPECT_EQ(Switches(), std::string("111110001") + (start ? '1' : '0') + "000");
    SetAll(start);
    o->ApplyPreset("TotalReset");
    EXPECT_EQ(Switches(), std::string("111100000000") + (start ? '1' : '0'));
  }
  EXPECT_FALSE(o->ApplyPreset("ABNothing"));
}

TEST_F(DebugOptionsTest, PresetsWithoutTheTimeScaleColumnLeaveItAlone) {
  // Zero stands for a paused game: ABEnemyObstacles must keep it, ABShop sets it back to 1.
  engine::Time::SetTimeScale(0);
  o->ApplyPreset("ABEnemyObstacles");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  o->ApplyPreset("ABShop");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  o->DebugOppened();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  o->DebugClosed();
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(DebugOptionsTest, LevelAndWorldInputs) {
  // 1, 2 and 100 are taken as they are, while the other numbers tried, 7 and -1, select world 0.
  const std::pair<const char*, int> worlds[] = {{"7", 0}, {"100", 100}, {"2", 2}, {"-1", 0}, {"1", 1}};
  for (const auto& [text, world] : worlds) {
    // 55 is the mark for "not written". World 7 must replace it with 0, while unreadable text must
    // leave it in place.
    o->currentWorld->SetMyValue(55);
    o->inpt_curentWorld->SetText(text);
    o->OnInputCurentWorldChange();
    EXPECT_EQ(o->currentWorld->MyValue(), world) << text;
  }
  // Text that is not a whole number changes nothing, and neither does 99999999999, which does not
  // fit a 32-bit int.
  for (const char* bad : {"abc", "", "1.5", "99999999999"}) {
    o->currentWorld->SetMyValue(55);
    o->inpt_curentWorld->SetText(bad);
    o->OnInputCurentWorldChange();
    EXPECT_EQ(o->currentWorld->MyValue(), 55) << bad;
    o->playerLevel->SetMyValue(9);
    o->inpt_playerLevel->SetText(bad);
    o->OnInputPlayerLevel();
    EXPECT_EQ(o->playerLevel->MyValue(), 9) << bad;
  }
  // The level has no lower bound, unlike the world: -4 is stored as it is.
  o->inpt_playerLevel->SetText("-4");
  o->OnInputPlayerLevel();
  EXPECT_EQ(o->playerLevel->MyValue(), -4);
  o->GiveMoney();
  o->GiveMoney();
  EXPECT_EQ(o->mainScore->MyValue(), 200000);
}

// SkipLevel acts only on a whole number above zero. It then flips noAd, hides the panel and sets
// the time scale to 1; other input leaves the flag and the panel as they were.
TEST(GMPlanel, LevelInputGatesTheNoAdsToggle) {
  engine::Runtime rt;
  GMPlanel* gm = nullptr;
  {
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("GM");
    gm = go->AddComponent<GMPlanel>();
    gm->level = engine::GameObject::Create("GMLevel")->AddComponent<engine::InputField>();
  }
  const bool before = GlobalDate::noAd;
  for (const char* bad : {"0", "abc", "", "-3", "2.5"}) {
    gm->level->SetText(bad);
    gm->SkipLevel();
    EXPECT_EQ(GlobalDate::noAd, before) << bad;
    EXPECT_TRUE(gm->gameObject().activeSelf()) << bad;
  }
  // Starts from a stopped clock, so the 1 expected below must come from SkipLevel.
  engine::Time::SetTimeScale(0);
  gm->level->SetText("3");
  gm->SkipLevel();
  EXPECT_EQ(GlobalDate::noAd, !before);
  EXPECT_FALSE(gm->gameObject().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // The flag is static and would carry over into later tests.
  GlobalDate::noAd = before;
}

TEST(GMPlanel, CleanUpEmptiesTheStore) {
  engine::Runtime rt;
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  engine::PlayerPrefs::SetString("JsonData", "{}");
  auto* gm = engine::GameObject::Create("GM")->AddComponent<GMPlanel>();
  gm->CleanUp();
  EXPECT_TRUE(engine::PlayerPrefs::Keys().empty());
  EXPECT_FALSE(gm->gameObject().activeSelf());
}

// Each message restarts the three-second wait. "two" arrives at 1.0 s, so the text is due to go at
// 4.0 s: it is still there at 3.5 s, when the first wait would have ended, and gone at 4.1 s.
TEST(CanvasDebug, MessagesAccumulateAndClearThreeSecondsAfterTheLast) {
  engine::Runtime rt;
  CanvasDebug* line = nullptr;
  engine::PackageText* label = nullptr;
  {
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("DebugLine");
    label = go->AddComponent<engine::PackageText>();
    line = go->AddComponent<CanvasDebug>();
    line->textMessage = label;
  }
  EXPECT_EQ(CanvasDebug::AInstance(), line);
  line->SetText("one");
  rt.Run(1.0f);
  line->SetText("two");
  EXPECT_EQ(label->text(), " | one | two");
  rt.Run(2.5f);
  EXPECT_EQ(label->text(), " | one | two") << "the first message's clear was cancelled";
  rt.Run(0.6f);
  EXPECT_EQ(label->text(), "");
  // The collected message must be emptied along with the label, or "three" would be appended to
  // the old text.
  EXPECT_EQ(line->message, "");
  line->SetText("three");
  EXPECT_EQ(label->text(), " | three");
}

// Three rows by four lines make 12 props. With step 2 the x values are -3, -1 and 1, and z runs
// from 0 to 6, which gives the two corners checked below.
TEST(PropsManager, FillsTheGridAndTurnsItEachStep) {
  engine::Runtime rt;
  engine::Prefab prop{"prop", [] { return engine::GameObject::Create("Prop"); }};
  PropsManager* props = nullptr;
  {
    engine::Runtime::BuildScope scope;
    props = engine::GameObject::Create("Props")->AddComponent<PropsManager>();
    props->prop = &prop;
    props->_row = 3;
    props->_line = 4;
    props->step = 2;
    props->rotateSpeed = 90;
  }
  // A frame of zero length lets the grid be built before time moves.
  rt.Frame(0.0f);
  ASSERT_EQ(props->spheres.size(), 12u);
  const engine::Vector3 first = props->spheres.front()->transform().position();
  const engine::Vector3 last = props->spheres.back()->transform().position();
  EXPECT_FLOAT_EQ(first.x, -3);
  EXPECT_FLOAT_EQ(first.y, -5);
  EXPECT_FLOAT_EQ(first.z, 0);
  EXPECT_FLOAT_EQ(last.x, 1);
  EXPECT_FLOAT_EQ(last.z, 6);
  rt.Run(1.0f);
  // 90 degrees per second for one second, with room for the length of a frame. A prop from the
  // middle of the list must show the same angle.
  EXPECT_NEAR(props->angle, 90, 2);
  const engine::Vector3 e = props->spheres[5]->transform().eulerAngles();
  EXPECT_NEAR(e.y, props->angle, 0.01);
}

}  // namespace
