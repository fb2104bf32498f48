#pragma once
// What the command line asks of the content, set by the app before the first scene loads.
#include <optional>

namespace content {

struct LaunchSettings {
  // Play the hand-built test course instead of generated levels.
  static inline bool testCourse = false;
  // Replaces the stored level once, at the first load of the game scene.
  static inline std::optional<int> startLevel;
};

}  // namespace content
