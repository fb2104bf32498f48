#pragma once
// Scene-wide look: the gradient sky behind cameras that clear to it, ambient light and
// linear fog. Scenes set these when they build.
#include "engine/core/Color.h"

namespace engine {

struct RenderSettings {
  static inline Color skyTop{0.55f, 0.78f, 0.96f, 1};
  static inline Color skyBottom{1.0f, 0.84f, 0.70f, 1};
  static inline Color ambient{0.45f, 0.45f, 0.5f, 1};
  static inline bool fog = true;
  static inline Color fogColor{0.98f, 0.86f, 0.76f, 1};
  static inline float fogStart = 25, fogEnd = 80;
  static void Reset() {
    skyTop = {0.55f, 0.78f, 0.96f, 1};
    skyBottom = {1.0f, 0.84f, 0.70f, 1};
    ambient = {0.45f, 0.45f, 0.5f, 1};
    fog = true;
    fogColor = {0.98f, 0.86f, 0.76f, 1};
    fogStart = 25;
    fogEnd = 80;
  }
};

}  // namespace engine
