#pragma once
// Adaptive quality: counts frames over windows of `averageUpdateInterval` seconds of game
// time and moves the engine's quality level to q(average) = clamp(trunc(remap 20..55 to
// 0..3), 0, 3). The last average and the level live in shared values, so the quality found
// in one scene is applied when the next one starts.
#include <cstdint>

#include "engine/core/Component.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class TextBase;
}

class CheckQualitySettings : public engine::Component {
 public:
  engine::TextBase* qualityText = nullptr;  // not written
  float frameRate = 0;
  int32_t countedFrames = 0;
  int32_t totalFrames = 0;
  float framesCounterScaled = 0;
  int32_t averageFrames = 0;
  int32_t clampedMaxFrames = 60;
  float averageUpdateInterval = 10;
  float nextAverageReading = 0;
  DataSystem::IntValue* lastAverageFrames = nullptr;
  DataSystem::IntValue* qualityIndex = nullptr;
  int32_t calculatedQualityIndex = 0;

  // The quality level an average frame rate asks for.
  static int QualityFor(float framesPerSecond);

  void Start() override;
  void Update();
  void SetLowQuality();
};
