#pragma once
// A small scene that exercises the front end: a toon-lit knife over a floor under a
// gradient sky, a radial fill bar, a button and an English and a Chinese label. Used by
// the visual check and as a smoke scene for the window.
#include "engine/core/GameObject.h"

namespace engine {

struct RenderDemo {
  GameObject* knife = nullptr;
  GameObject* radialBar = nullptr;  // the filled image
  GameObject* button = nullptr;
  GameObject* englishLabel = nullptr;
  GameObject* chineseLabel = nullptr;
  int clicks = 0;
};

// Builds the scene in the current runtime. With `spin`, the knife turns slowly.
RenderDemo BuildRenderDemo(bool spin = false);

}  // namespace engine
