#pragma once
// Places a ready-made level from an authored list when created: by the level number while
// it is inside the list (template N - 1 is reached only through the loop value), then from
// the looping index that restarts at `loopStartLevel`; in repeat mode it cycles through
// [minLevelToRepeat, maxLevelToRepeat]; as a fixed level it places `minLevelToRepeat`.
// "Place" is an instance at the world origin with no rotation and no parent.
//
// Editor wiring: LevelsGameObjects (at least loopStartLevel + 1 templates, covering the
// repeat range), playerLevel, levelLoaded, circleLevelValue.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/data/ReferenceValues.h"

namespace DataSystem {
class BoolValue;
class GameEvent;
}  // namespace DataSystem

class LevleLoader : public engine::Component {
 public:
  std::vector<const engine::Prefab*> LevelsGameObjects;
  const engine::Prefab* PinyataLevel = nullptr;
  DataSystem::BoolValue* pinyataLevelPending_bool = nullptr;
  DataSystem::IntReferenceValue playerLevel;
  DataSystem::GameEvent* OnLoadLevelCompleted = nullptr;
  DataSystem::BoolValue* levelLoaded = nullptr;
  DataSystem::IntReferenceValue circleLevelValue;
  int32_t levelValue = 0;
  bool manualLevelLoad = false;
  bool repeatMinMax = false;
  int32_t minLevelToRepeat = 0;
  int32_t maxLevelToRepeat = 0;
  int32_t loopStartLevel = 0;

  void Awake() override;
  void OnDisable() override;

  void LoadLevelsHardCore();
  void RepeatTheseLevels();
  void LoadMinLevel();
  void LoadThisLevel(int levelNumber);
  void LoadPinyataLevel();
  void OnLevelSuccessful();

  // The template index placed last (-1 when none).
  int placedIndex() const { return placed_; }

 private:
  void Place(int i);
  int placed_ = -1;
};
