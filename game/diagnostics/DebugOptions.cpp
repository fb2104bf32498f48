/*
 * Turns the panel's buttons into writes on shared switch values. The Use setters write their own
 * switch and adjust the ones that conflict with it. A preset button goes by name through
 * ApplyPreset, which finds the row in kPresets and hands it to Apply; Apply sends the columns
 * through those same setters, raises the save event and loads the game scene. Opening the panel
 * stops game time, and closing or disabling it while open sets the time scale to 1.
 */
#include "game/diagnostics/DebugOptions.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"

namespace GameLogic {

namespace {

// Succeeds only when the number uses up the whole text: "12" passes, while "12a", " 12", "+12" and
// a value outside 32 bits fail. After "12a" the output already holds 12, so callers must test the
// result before using it.
bool ParseInt32(const std::string& s, int32_t& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A preset's column: 1 on, 0 off, -1 left as it is.
constexpr int8_t X = -1;

}  // namespace

// The switches of a preset, in the order they are applied.
struct DebugOptions::Preset {
  const char* name;
  // The rows of kPresets fill these by position, so a new column needs a value at the same place
  // in every row, and an entry in Apply's list to have an effect.
  int8_t baseEnd, verticality, zoning, extraLife, shop, doubleMoney, spinning, enemyObstacles, cutPercentage,
      customLevel, diamonds, bonus, cutMultiplier;
  bool timeScaleOne;
};

namespace {
// ApplyPreset compares these names exactly with the strings the preset buttons pass. Two switches
// are left alone: customLevel by ABCutPercentage and cutMultiplier by TotalReset.
const DebugOptions::Preset kPresets[] = {
    {"ABBaseGame", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
    {"ABShop", 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, true},
    {"ABBaseExtraMoney", 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, true},
    {"ABSpinnWheel", 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, true},
    {"ABEnemyObstacles", 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, false},
    {"ABCutPercentage", 1, 1, 1, 1, 1, 0, 0, 0, 1, X, 0, 0, 0, true},
    {"ABCustomLevel", 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, true},
    {"ABDiamonds", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, true},
    {"ABBonusLevel", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, true},
    {"ABUseKitchenAndBedroom", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
    {"ABUseBaseKitchenAndBedroom", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
    {"ABUseCutMultiplier", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, true},
    {"TotalReset", 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, X, false},
};
}  // namespace

void DebugOptions::Start() {
  dataCntr = engine::FindObjectOfType<DataSystem::DataCenter>();
  const std::pair<const void*, const char*> required[] = {{mainScore, "mainScore"},
                                                          {playerLevel, "playerLevel"},
                                                          {useShop, "useShop"},
                                                          {useBaseEnd, "useBaseEnd"},
                                                          {useSpinningEnd, "useSpinningEnd"},
                                                          {useBaseEndDoubleMoney, "useBaseEndDoubleMoney"},
                                                          {useEnemyObstacles, "useEnemyObstacles"},
                                                          {useZonning, "useZonning"},
                                                          {useVerticality, "useVerticality"},
                                                          {useExtraLifeRW, "useExtraLifeRW"},
                                                          {useCustomLevel, "useCustomLevel"},
                                                          {useCutPercentage, "useCutPercentage"},
                                                          {useDiamonds, "useDiamonds"},
                                                          {useBonusLevel, "useBonusLevel"},
                                                          {useCutMultiplier, "useCutMultiplier"},
                                                          {currentWorld, "currentWorld"},
                                                          {USEDEBUGPANNEL, "USEDEBUGPANNEL"},
                                                          {restart, "restart"},
                                                          {OnTrigerSave, "OnTrigerSave"},
                                                          {dataCntr, "the scene's DataCenter"}};
  // A missing reference is only reported; the panel stays usable because the methods below test
  // these pointers before using them.
  for (const auto& [field, name] : required)
    if (!field)
      engine::Debug::LogError("DebugOptions on " + gameObject().name() + ": " + name + " is not set");
}

void DebugOptions::Set(DataSystem::BoolValue* v, bool on) {
  if (v) v->SetMyValue(on);
}

void DebugOptions::DebugOppened() {
  opened_ = true;
  engine::Time::SetTimeScale(0);
}

// The scale goes to 1 whatever it was before opening, since DebugOppened does not store the
// earlier value.
void DebugOptions::DebugClosed() {
  opened_ = false;
  engine::Time::SetTimeScale(1);
}

void DebugOptions::OnDisable() {
  // Without the flag, disabling a panel that is not open would overwrite a time scale set
  // elsewhere.
  if (opened_) DebugClosed();
}

void DebugOptions::UseShopHandler(bool value) { Set(useShop, value); }

// The base end and the spinning end exclude each other. Only switching one on clears the other;
// switching it off leaves the other as it is, so both can be off.
void DebugOptions::UseBaseEnd(bool value) {
  Set(useBaseEnd, value);
  if (value) Set(useSpinningEnd, false);
}

// Switching this on also clears the double money, which goes with the base end:
// UseBaseEndExtraMoney turns the two on together.
void DebugOptions::UseSpinWheelEnd(bool value) {
  Set(useSpinningEnd, value);
  if (!value) return;
  Set(useBaseEnd, false);
  Set(useBaseEndDoubleMoney, false);
}

void DebugOptions::UseBaseEndExtraMoney(bool value) {
  Set(useBaseEndDoubleMoney, value);
  // Switching the extra money off keeps the base end as it is; only switching it on forces the
  // base end.
  if (!value) return;
  UseBaseEnd(true);
  Set(useSpinningEnd, false);
}

void DebugOptions::UseZonning(bool value) { Set(useZonning, value); }
void DebugOptions::UseCustomLevel(bool value) { Set(useCustomLevel, value); }

// Verticality and enemy obstacles form the second exclusive pair, handled here and in
// UseEnemyObstacles: switching one on clears the other, switching it off does not bring the other
// back.
void DebugOptions::UseVerticality(bool value) {
  Set(useVerticality, value);
  if (value) Set(useEnemyObstacles, false);
}

void DebugOptions::UseEnemyObstacles(bool value) {
  Set(useEnemyObstacles, value);
  if (value) Set(useVerticality, false);
}

void DebugOptions::UseExtraLifeRW(bool value) { Set(useExtraLifeRW, value); }
void DebugOptions::UseCutPercentage(bool value) { Set(useCutPercentage, value); }
void DebugOptions::UseDiamonds(bool value) { Set(useDiamonds, value); }
void DebugOptions::UseBonusLevel(bool value) { Set(useBonusLevel, value); }
void DebugOptions::UseCutMultiplier(bool value) { Set(useCutMultiplier, value); }
void DebugOptions::UseDebug(bool value) { Set(USEDEBUGPANNEL, value); }

void DebugOptions::Apply(const Preset& p) {
  UseDebug(true);
  // Each column through its setter, so the exclusive pairs stay apart as they are set.
  using Setter = void (DebugOptions::*)(bool);
  // The order matters where columns conflict, because a later switch set to on clears an earlier
  // one. In ABSpinnWheel the spinning column comes after the base end and double money, so it ends
  // as the only one of the three that is on.
  const std::pair<int8_t, Setter> columns[] = {
      {p.baseEnd, &DebugOptions::UseBaseEnd},
      {p.verticality, &DebugOptions::UseVerticality},
      {p.zoning, &DebugOptions::UseZonning},
      {p.extraLife, &DebugOptions::UseExtraLifeRW},
      {p.shop, &DebugOptions::UseShopHandler},
      {p.doubleMoney, &DebugOptions::UseBaseEndExtraMoney},
      {p.spinning, &DebugOptions::UseSpinWheelEnd},
      {p.enemyObstacles, &DebugOptions::UseEnemyObstacles},
      {p.cutPercentage, &DebugOptions::UseCutPercentage},
      {p.customLevel, &DebugOptions::UseCustomLevel},
      {p.diamonds, &DebugOptions::UseDiamonds},
      {p.bonus, &DebugOptions::UseBonusLevel},
      {p.cutMultiplier, &DebugOptions::UseCutMultiplier},
  };
  // A 0 still goes through the setter and writes off, while X skips the call and the switch keeps
  // its present value.
  for (const auto& [v, setter] : columns)
    if (v != X) (this->*setter)(v == 1);
  // All columns must be written by now, since this raises the save event and asks for the scene.
  SetAndRestart();
  // ABEnemyObstacles and TotalReset carry false here and leave the time scale as it stands.
  if (p.timeScaleOne) engine::Time::SetTimeScale(1);
}

bool DebugOptions::ApplyPreset(const std::string& name) {
  for (const Preset& p : kPresets) {
    if (name != p.name) continue;
    if (name == "TotalReset") {
      // The reset runs before Apply, so the preset's values are written after it and not the other
      // way round. Without a DataCenter the switches are still applied and the result is still
      // true.
      if (dataCntr)
        dataCntr->ResetData();
      else
        engine::Debug::LogError("DebugOptions: no DataCenter to reset; the switches are reset only");
    }
    Apply(p);
    return true;
  }
  return false;
}

void DebugOptions::ABBaseGame() { ApplyPreset("ABBaseGame"); }
void DebugOptions::ABShop() { ApplyPreset("ABShop"); }
void DebugOptions::ABBaseExtraMoney() { ApplyPreset("ABBaseExtraMoney"); }
void DebugOptions::ABSpinnWheel() { ApplyPreset("ABSpinnWheel"); }
void DebugOptions::ABEnemyObstacles() { ApplyPreset("ABEnemyObstacles"); }
void DebugOptions::ABCutPercentage() { ApplyPreset("ABCutPercentage"); }
void DebugOptions::ABCustomLevel() { ApplyPreset("ABCustomLevel"); }
void DebugOptions::ABDiamonds() { ApplyPreset("ABDiamonds"); }
void DebugOptions::ABBonusLevel() { ApplyPreset("ABBonusLevel"); }
void DebugOptions::ABUseKitchenAndBedroom() { ApplyPreset("ABUseKitchenAndBedroom"); }
void DebugOptions::ABUseBaseKitchenAndBedroom() { ApplyPreset("ABUseBaseKitchenAndBedroom"); }
void DebugOptions::ABUseCutMultiplier() { ApplyPreset("ABUseCutMultiplier"); }
void DebugOptions::TotalReset() { ApplyPreset("TotalReset"); }

// Raises the save event before asking for the scene, so the save is requested ahead of the
// restart. Either reference may be null, and the other step still runs.
void DebugOptions::SetAndRestart() {
  if (OnTrigerSave) OnTrigerSave->RaiseEmpty();
  if (restart) restart->LoadScene(DataSystem::RestartScriptableObject::kGameScene);
}

// Text that does not parse leaves the level unchanged; a number that does is written as it is.
void DebugOptions::OnInputPlayerLevel() {
  int32_t level = 0;
  if (inpt_playerLevel && playerLevel && ParseInt32(inpt_playerLevel->text(), level))
    playerLevel->SetMyValue(level);
}

// The gift adds to the present score, so repeated calls build up: 500 becomes 100500, then 200500.
void DebugOptions::GiveMoney() {
  if (mainScore) mainScore->SetMyValue(mainScore->MyValue() + kMoneyGift);
}

void DebugOptions::OnInputCurentWorldChange() {
  int32_t world = 0;
  if (!inpt_curentWorld || !currentWorld || !ParseInt32(inpt_curentWorld->text(), world)) return;
  // Only 0, 1, 2 and 100 are kept; another number becomes 0, so typing 7 selects world 0. Text
  // that is not a number has already returned and leaves the world unchanged.
  currentWorld->SetMyValue(world == 0 || world == 1 || world == 2 || world == 100 ? world : 0);
}

}  // namespace GameLogic
