#pragma once
// The float twin of UpgradeProgressionCurveInt; it clamps to its last entry instead of
// extrapolating.
#include "game/data/UpgradeProgressionCurveInt.h"

class UpgradeProgressionCurveFloat : public engine::Asset {
 public:
  std::string Name;
  ProgressionCurve lvlProgressionCurve = [](float t) { return t; };
  int numberOfLevels = 0;
  float maxLevel = 0;
  float startLevel = 0;
  std::vector<float> levels;
  int Level = 0;

  void OnEnable() override;
  void SetLevelPoints();
  float GetValueAtLevel(int level);
  std::pair<std::string, int> GetSavableData() const { return {Name, Level}; }
  void SetSavable(const std::pair<std::string, int>& tple) {
    if (tple.first == Name) Level = tple.second;
  }
};
