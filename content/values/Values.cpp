#include "content/values/Values.h"

#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/abtest/ScriptableRemoteConfigSettings.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/EventSystemScriptable.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/data/SceneHandler_Scriptable.h"
#include "game/data/StringValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/data/Vector3Value.h"
#include "game/data/WeaponSettings.h"

namespace content {

namespace {

using DataSystem::BoolValue;
using DataSystem::FloatValue;
using DataSystem::IntValue;

struct IntSpec {
  const char* name;
  bool savable;
  int def;
};
struct BoolSpec {
  const char* name;
  bool savable;
  bool def;
};
struct FloatSpec {
  const char* name;
  bool savable;
  int def;
};

// Savable values are also data-center containers (see kContainerOrder).
constexpr IntSpec kInts[] = {
    {"MainScore", true, 0},               // the coin balance, mirrored to its own prefs key
    {"PlayerLevel", true, 0},             // level index, 0 for a new player
    {"CurrentWorld", true, 0},            // index of the world the course is built from
    {"LastMapLevel", true, 0},            // level at which the map scene was last shown
    {"LastBonusLevel", true, 0},          // kept for the bonus flow; read by no rule
    {"CurrentBonusLevel", true, 0},       // level whose bonus level has been played
    {"ChestKeys", true, 0},               // keys held
    {"SelectedItem", true, 0},            // id of the selected knife (shop item id)
    {"LastLevelKeyPickedUp", true, -1},   // a key is given once per level
    {"UnlockedKnife", true, 1},           // id of the knife the progress bar is filling
    {"QualityIndex", true, 2},            // quality level in use
    {"LastAverageFrames", true, 60},      // last measured average frame rate
    {"WorldChangeInterval", false, 5},    // levels per world
    {"LevelSeed", false, 0},              // seed of the piece choice
    {"InGameScore", false, 0},            // coins earned in the current level
    {"ExtraScore", false, 0},             // the level's pending extra reward
    {"Multiplier", false, 1},             // worth of one cut, shared with the cut streak
    {"ChallengeScore", false, 0},         // cuts counted in challenge mode
    {"CurrentCuts", false, 0},            // cuts since the last final-cut popup
    {"BonusCutProgression", false, 0},    // cuts made in the bonus level
    {"MaxFillLevelsToUnlock", false, 3},  // full shares needed to unlock a knife
    {"InShopSelectedWeapon", false, 0},   // the knife shown in the shop's carousel
    {"LanguageID", false, 0},             // the next language the settings would set
};

constexpr BoolSpec kBools[] = {
    {"SoundOn", true, true},
    {"VibrationOn", true, true},
    {"AllItemsUnlocked", true, false},
    {"UseBaseEnd", true, true},  // the base ending is the fallback: on unless debugged off
    {"GameStarted", false, false},
    {"GameOver", false, false},
    {"BonusLevelActive", false, false},
    {"X5Reached", false, false},
    {"UIOpen", false, false},
    {"LevelLoaded", false, false},
    {"StopOnCut", false, false},
    {"LoadCustomLevels", false, false},
    {"InterstitialPlayRequested", false, false},
    {"UseRewardAdds", false, false},
    {"UseRewardVideo", false, false},
    {"UseDebugPannel", false, false},
    {"PinyataLevelPending", false, false},
    // A/B switches, set by the tests at every load of the game scene.
    {"UseBonusLevel", false, false},
    {"UseMap", false, false},
    {"UseSpinWheelEnd", false, false},
    {"UseBaseEndMoneyMultiplier", false, false},
    {"UseFSOnRestart", false, false},
    {"UseCutPercentage", false, false},
    {"UseCoins", false, false},
    {"UseCutMultiplier", false, false},
    {"UseMeterRW", false, false},
    {"UseShop", false, false},
    {"UseVerticality", false, false},
    {"UseZonning", false, false},
    {"UseExtraLifeRW", false, false},
    {"UseInterstitial", false, false},
    {"UseEnemyObstacles", false, false},
    {"UseCustomLevel", false, false},
    {"UseDiamonds", false, false},
};

constexpr FloatSpec kFloats[] = {
    {"KnifeTotlUnlockProgress", true, 0},   // saved progress toward the next knife, 0..1
    {"CutPercentage", false, 0},            // share of the level's targets cut, 0..1
    {"CurrentFIllUpPercentage", false, 0},  // share earned and not yet added, 0..1
    {"ImageFillAmount", false, 0},          // the progress display's fill
};

constexpr const char* kVectors[] = {"KeyWorldPosition", "LastCheckPoint"};
constexpr const char* kStrings[] = {"Cohort"};

constexpr const char* kEvents[] = {
    // The global events of the game scene's holder.
    "OnTargetCutInform",
    "OnItargetableRaise",
    "OnTargetCut",
    "OnLevelCutPercentage",
    "OnPopValueRequest",
    "OnFillUpKnifePlayed",
    "ProgressionKnifeUnlocked",
    "OnShopRefresh",
    "OnBonusWorldReady",
    "OnTargetCutPositionMultiplierScenario",
    "OnCheckPointReached",
    "OnGameSuccess",
    "OnCoinCollectionStarted",
    "OnMaxMultiplierReached",
    "OnLevelGenerated",
    "OnTargetCutCustomScore",
    "_DebugOnButtonBinderClicked",
    "OnGameOffLine",
    // Flow, save and A/B.
    "OnTriggerSave",
    "OnGameInitialized",
    "ONAbSetupDone",
    "OnLevelGeneratedGameEvent",
    "OnLoadLevelCompleted",
    "OnMapSpawned",
    // Knife play and the run's end.
    "OnGameRestartRequest",
    "OnKnockedBack",
    "OnGameFailed",
    "OnKeyPickedUpGlobal",
    "OnDoFeedback",
    "OnPopValueString",
    "OnExtraLifeRequest",
    "OnExtraLifeOffered",
    "OnExtraLifeDeclined",
    "OnRewardedVideoClicked",
    "OnPlayerClickedRewardRW",
    // Ads.
    "OnRewardedAddRequest",
    "OnRestartRequested",
    "OnGetExtraMoneyPlayed",
    "OnGetExtraThrowPlayed",
    "OnDoubleMoneyPlayed",
    "OnInterstitialCompleted",
    // The prize wheel's extra-throw offer: its popup landed, its wait for the way on ended.
    "OnExtraThrowOfferShown",
    "OnExtraThrowOfferEnded",
};

struct TestSpec {
  const char* name;
  // (switch, criterion, deactivation effect)
  struct Switch {
    const char* value;
    bool criterion;
    bool clears;
  };
  Switch switches[2];
  int count;
};

// One test per remote field (and the two the remote settings do not drive). Each test
// turns its feature on when activated and off when deactivated, so the remote defaults
// give the base game; the base ending's switch is never cleared, it is the fallback
// ending whenever the prize-wheel switch is off.
constexpr TestSpec kTests[] = {
    {"UseBonusLevelABTest", {{"UseBonusLevel", true, true}}, 1},
    {"UseBaseEndABTest", {{"UseBaseEnd", true, false}}, 1},
    {"UseBaseEndMoneyMultiplierABTest", {{"UseBaseEndMoneyMultiplier", true, true}}, 1},
    {"UseSpinWheelEndABTest", {{"UseSpinWheelEnd", true, true}}, 1},
    {"UseFSOnRestartABTest", {{"UseFSOnRestart", true, true}}, 1},
    {"UseCutPercentageProgressionUnlockABTest", {{"UseCutPercentage", true, true}}, 1},
    {"UseCoinsABTest", {{"UseCoins", true, true}}, 1},
    {"UseCutMultiplierABTest", {{"UseCutMultiplier", true, true}}, 1},
    {"UseMapABTest", {{"UseMap", true, true}}, 1},
    {"UseMeterRWABTest", {{"UseMeterRW", true, true}}, 1},
    {"UseShopABTest", {{"UseShop", true, true}}, 1},
    {"UseVerticalityABTest", {{"UseVerticality", true, true}, {"UseEnemyObstacles", false, false}}, 2},
    {"UseZonningABTest", {{"UseZonning", true, true}}, 1},
    {"UseExtraLifeRWABTest", {{"UseExtraLifeRW", true, true}}, 1},
    {"UseInterstitialABTest", {{"UseInterstitial", true, true}}, 1},
    {"UseEnemyObstaclesABTest", {{"UseEnemyObstacles", true, true}, {"UseVerticality", false, false}}, 2},
};

// The data center's containers. Append only: loading matches entries by position.
constexpr const char* kContainerOrder[] = {
    "MainScore",
    "PlayerLevel",
    "CurrentWorld",
    "LastMapLevel",
    "LastBonusLevel",
    "CurrentBonusLevel",
    "ChestKeys",
    "SelectedItem",
    "SoundOn",
    "VibrationOn",
    "LastLevelKeyPickedUp",
    "UnlockedKnife",
    "KnifeTotlUnlockProgress",
    "AllItemsUnlocked",
    "UseBaseEnd",
    "QualityIndex",
    "LastAverageFrames",
    "Gun_Settings",
    "UnlockedItems",
};

template <class T, class D>
void RegisterValue(engine::AssetDatabase& db, const std::string& name, bool savable, D def) {
  db.Register("Values/" + name, [savable, def]() -> std::unique_ptr<engine::Asset> {
    auto v = std::make_unique<T>();
    v->savable = savable;
    v->defaultValue = def;
    return v;
  });
}

}  // namespace

void RegisterValues() {
  auto& db = engine::AssetDatabase::Instance();
  for (const auto& s : kInts) RegisterValue<IntValue>(db, s.name, s.savable, s.def);
  for (const auto& s : kBools) RegisterValue<BoolValue>(db, s.name, s.savable, s.def);
  for (const auto& s : kFloats) RegisterValue<FloatValue>(db, s.name, s.savable, s.def);
  for (const char* n : kVectors)
    RegisterValue<DataSystem::Vector3Value>(db, n, false, engine::Vector3{0, 0, 0});
  for (const char* n : kStrings) RegisterValue<DataSystem::StringValue>(db, n, false, std::string());
  for (const char* n : kEvents) db.Register<DataSystem::GameEvent>(std::string("Events/") + n);

  for (const auto& t : kTests) {
    db.Register(std::string("ABTests/") + t.name, [&t]() -> std::unique_ptr<engine::Asset> {
      auto test = std::make_unique<ABTest>();
      auto& adb = engine::AssetDatabase::Instance();
      for (int i = 0; i < t.count; ++i) {
        test->abTests.push_back(adb.Get<BoolValue>(t.switches[i].value));
        test->criteria.push_back(t.switches[i].criterion);
        test->deactivationEffect.push_back(t.switches[i].clears);
      }
      return test;
    });
  }

  db.Register("Weapons/Gun_Settings", []() -> std::unique_ptr<engine::Asset> {
    auto w = std::make_unique<WeaponSettings>();
    w->weapon_Id = 0;
    w->fireRate = 0.25f;
    w->bulletsInClip = 12;
    w->bulletPower = 1;
    w->bulletDamage = 1;
    w->bulletSpeed = 30;
    w->clipSize = 12;
    w->unlocked = true;
    w->reported = true;
    w->unlockProgression = 100;
    return w;
  });
  db.Register<UnlockedItemsScriptableObject>("GameSettings/UnlockedItems");
  db.Register<ScriptableRemoteConfigSettings>("GameSettings/ScriptableRemoteConfigSettings");
  db.Register<SceneHandler_Scriptable>("GameSettings/SceneHandler_Scriptable");
  db.Register<EventSystemScriptable>("GameSettings/EventSystemScriptable");
  db.Register("GameSettings/RestartScriptableObject", []() -> std::unique_ptr<engine::Asset> {
    auto r = std::make_unique<DataSystem::RestartScriptableObject>();
    auto& adb = engine::AssetDatabase::Instance();
    r->playerLevel = adb.Get<IntValue>("PlayerLevel");
    r->MapAbTest = adb.Get<ABTest>("UseMapABTest");
    r->bonusLevelActive = adb.Get<BoolValue>("BonusLevelActive");
    r->useBonusLevel = adb.Get<ABTest>("UseBonusLevelABTest");
    r->lastMapLevel = adb.Get<IntValue>("LastMapLevel");
    r->lastBonusLevel = adb.Get<IntValue>("LastBonusLevel");
    r->OnTriggerSave = adb.Get<DataSystem::GameEvent>("OnTriggerSave");
    return r;
  });
}

std::vector<std::string> ABTestNames() {
  std::vector<std::string> names;
  for (const auto& t : kTests) names.emplace_back(t.name);
  return names;
}

std::vector<DataSystem::ISaveDataHolderJson*> SaveContainers() {
  auto& db = engine::AssetDatabase::Instance();
  std::vector<DataSystem::ISaveDataHolderJson*> out;
  for (const char* n : kContainerOrder) {
    auto* c = dynamic_cast<DataSystem::ISaveDataHolderJson*>(db.Load(n));
    if (!c) engine::Debug::LogError(std::string("SaveContainers: '") + n + "' is not a savable asset");
    // A gap keeps its place: the records after it stay matched to their assets.
    out.push_back(c);
  }
  return out;
}

}  // namespace content
