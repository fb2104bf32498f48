/*
 * Decides between the requested scene and the map scene, loads the result and asks for a save. The
 * choice comes first and may change lastMapLevel, so the save handlers see the new value. The
 * additive load skips both the choice and the save.
 */
#include "game/data/RestartScriptableObject.h"

#include "engine/core/SceneManager.h"
#include "game/data/ABTest.h"

namespace DataSystem {

namespace {
// A test that is not assigned counts as not passed.
bool Passes(const ABTest* t) { return t && t->CheckABTestPass(); }
}  // namespace

int RestartScriptableObject::ChooseScene(int index) {
  const int level = playerLevel->MyValue();
  const int lastMap = lastMapLevel->MyValue();
  const bool bonusActive = bonusLevelActive->MyValue();
  // A bonus level is about to be played here: keep the game scene.
  if (Passes(useBonusLevel) && level % 5 == 0 && !bonusActive) return index;
  if (bonusActive && Passes(MapAbTest) && level != lastMap) {
    lastMapLevel->SetMyValue(level);
    return kMapScene;
  }
  // Level 0 also divides by 5, hence the lower bound. At level 10 with lastMapLevel 5, no bonus
  // active and only the map test passing, the map is chosen and 10 is stored; a second call at
  // level 10 returns index.
  if (level % 5 == 0 && level >= 1 && Passes(MapAbTest) && level != lastMap) {
    lastMapLevel->SetMyValue(level);
    return kMapScene;
  }
  return index;
}

void RestartScriptableObject::LoadScene(int index) {
  engine::SceneManager::LoadScene(ChooseScene(index));
  RaiseSave();
}

void RestartScriptableObject::LoadPlayScene() {
  engine::SceneManager::LoadScene(kGameScene);
  RaiseSave();
}

void RestartScriptableObject::LoadSceneAditive(int index) {
  engine::SceneManager::LoadSceneAsync(index, engine::LoadSceneMode::Additive);
}

void RestartScriptableObject::RaiseSave() {
  if (OnTriggerSave) OnTriggerSave->RaiseEmpty();
}

}  // namespace DataSystem
