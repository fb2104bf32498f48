#pragma once
// The engine's quality levels, 0 (fastest) to 3, and the frame-rate target. The level is a
// project-wide setting the game reads and moves at run time; the renderer draws every level
// alike.
#include <array>
#include <string>

namespace engine {

class QualitySettings {
 public:
  static constexpr int kLevelCount = 4;

  static int GetQualityLevel() { return level_; }
  // Out-of-range levels are clamped. `applyExpensiveChanges` is accepted for callers that
  // distinguish cheap switches; every change here is cheap.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static const std::array<std::string, kLevelCount>& names();
  static const std::string& CurrentName() { return names()[level_]; }

  // Frames per second the front end paces to; -1 lets it run free.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Back to the project defaults (tests, a new run).
  static void Reset();

 private:
  static constexpr int kDefaultLevel = 2;
  static inline int level_ = kDefaultLevel;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
