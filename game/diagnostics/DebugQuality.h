#pragma once
// The frame counter: once a second, "<frames> <quality level name>" in its label. Its
// buttons step the device rank up and down.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class TextBase;
}

class DebugQuality : public engine::Component {
 public:
  engine::TextBase* frameRate = nullptr;
  float previousfps = 0;  // not read
  float second = 0;
  int32_t frameCount = 0;

  void Start() override;
  void Update();
  void Inc();
  void Dec();
};
