#pragma once
// A per-level table sampled from an editor curve between startLevel (curve 0) and maxLevel
// (curve 1). Sampling stops short of t = 1, so the table never reaches maxLevel. Past its
// end the integer table extrapolates its last step (once it has been sampled), the float
// table clamps to its last entry. The two kinds are UpgradeProgressionCurveInt and
// UpgradeProgressionCurveFloat.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetDatabase.h"

// The curve the editor draws: maps 0..1 to (usually) 0..1.
using ProgressionCurve = std::function<float(float)>;

template <class T>
class UpgradeProgressionCurve : public engine::Asset {
 public:
  std::string Name;
  ProgressionCurve lvlProgressionCurve = [](float t) { return t; };
  int numberOfLevels = 0;
  T maxLevel = 0;
  T startLevel = 0;
  std::vector<T> levels;
  int Level = 0;

  void OnEnable() override;
  void SetLevelPoints();
  T GetValueAtLevel(int level);
  std::pair<std::string, int> GetSavableData() const { return {Name, Level}; }
  void SetSavable(const std::pair<std::string, int>& tple) {
    if (tple.first == Name) Level = tple.second;
  }
};

extern template class UpgradeProgressionCurve<int>;
extern template class UpgradeProgressionCurve<float>;
