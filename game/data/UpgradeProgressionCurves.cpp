/*
 * Fills the level tables from their curves and looks values up in them. Enabling an asset samples
 * its table; a lookup that finds the table empty samples it first. Changes to the curve or its
 * bounds show only after SetLevelPoints runs again.
 */
#include <algorithm>
#include <type_traits>

#include "game/data/UpgradeProgressionCurve.h"

namespace {
// b * max + (1 - b) * start in single precision, as the table is authored.
float Blend(const ProgressionCurve& curve, int i, int n, float maxV, float startV) {
  // Dividing by n, not n - 1, with 4 levels from 0 to 100 on the default curve gives 0, 25, 50,
  // 75.
  const float t = static_cast<float>(i) / static_cast<float>(n);
  const float b = curve ? curve(t) : t;
  return b * maxV + (1.0f - b) * startV;
}
}  // namespace

template <class T>
void UpgradeProgressionCurve<T>::OnEnable() {
  Name = name();
  SetLevelPoints();
}

template <class T>
void UpgradeProgressionCurve<T>::SetLevelPoints() {
  const int n = std::max(0, numberOfLevels);
  levels.assign(n, T{});
  for (int i = 0; i < n; ++i)
    levels[i] = static_cast<T>(
        Blend(lvlProgressionCurve, i, n, static_cast<float>(maxLevel), static_cast<float>(startLevel)));
}

template <class T>
T UpgradeProgressionCurve<T>::GetValueAtLevel(int level) {
  // Noted before the table is filled, so the lookup that does the filling clamps instead of
  // extrapolating.
  const bool sampled = !levels.empty();
  if (!sampled) SetLevelPoints();
  if (levels.empty()) return 0;  // a zero-sized table has no value to give
  const int last = static_cast<int>(levels.size()) - 1;
  // With 0, 25, 50, 75, level 5 gives 75 + 2 * 25 = 125. A single entry has no step to extend, so
  // it is clamped.
  if constexpr (std::is_integral_v<T>) {
    if (sampled && level > last && last >= 1)
      return levels[last] + (level - last) * (levels[last] - levels[last - 1]);
  }
  return levels[std::clamp(level, 0, last)];
}

template class UpgradeProgressionCurve<int>;
template class UpgradeProgressionCurve<float>;
