/*
 * Holds the program-wide quality level and frame-rate target; the level is clamped to 0..3, so
 * CurrentName can index the names with it.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool) { level_ = std::clamp(level, 0, kLevelCount - 1); }

const std::array<std::string, QualitySettings::kLevelCount>& QualitySettings::names() {
  static const std::array<std::string, kLevelCount> kNames = {"Very Low", "Low", "Medium", "High"};
  return kNames;
}

void QualitySettings::Reset() {
  level_ = kDefaultLevel;
  targetFrameRate_ = -1;
}

}  // namespace engine
