#include <algorithm>

#include "game/data/UpgradeProgressionCurveFloat.h"
#include "game/data/UpgradeProgressionCurveInt.h"

namespace {
// b * max + (1 - b) * start in single precision, as the table is authored.
float Blend(const ProgressionCurve& curve, int i, int n, float maxV, float startV) {
  const float t = static_cast<float>(i) / static_cast<float>(n);
  const float b = curve ? curve(t) : t;
  return b * maxV + (1.0f - b) * startV;
}
}  // namespace

void UpgradeProgressionCurveInt::OnEnable() {
  Name = name();
  SetLevelPoints();
}

void UpgradeProgressionCurveInt::SetLevelPoints() {
  const int n = std::max(0, numberOfLevels);
  levels.assign(n, 0);
  for (int i = 0; i < n; ++i)
    levels[i] = static_cast<int>(
        Blend(lvlProgressionCurve, i, n, static_cast<float>(maxLevel), static_cast<float>(startLevel)));
}

int UpgradeProgressionCurveInt::GetValueAtLevel(int level) {
  if (levels.empty()) {
    SetLevelPoints();
    if (levels.empty()) return 0;  // a zero-sized table has no value to give
    const int last = static_cast<int>(levels.size()) - 1;
    return levels[std::clamp(level, 0, last)];
  }
  const int n = static_cast<int>(levels.size());
  if (level <= n - 1) return levels[std::max(0, level)];
  const int last = levels[n - 1];
  if (n < 2) return last;
  return last + (level - (n - 1)) * (last - levels[n - 2]);
}

void UpgradeProgressionCurveFloat::OnEnable() {
  Name = name();
  SetLevelPoints();
}

void UpgradeProgressionCurveFloat::SetLevelPoints() {
  const int n = std::max(0, numberOfLevels);
  levels.assign(n, 0.0f);
  for (int i = 0; i < n; ++i) levels[i] = Blend(lvlProgressionCurve, i, n, maxLevel, startLevel);
}

float UpgradeProgressionCurveFloat::GetValueAtLevel(int level) {
  if (levels.empty()) SetLevelPoints();
  if (levels.empty()) return 0;
  const int last = static_cast<int>(levels.size()) - 1;
  return levels[std::clamp(level, 0, last)];
}
