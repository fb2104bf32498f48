/*
 * Turns a measured frame rate into an engine quality level. Start applies the level for the
 * average stored in the shared value, and Update measures a fresh average, stores it and changes
 * the level when it differs.
 */
#include "game/diagnostics/CheckQualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "game/data/IntValue.h"
#include "game/util/Utility.h"

int CheckQualitySettings::QualityFor(float fps) {
  // At 40 fps the remap gives 20 * 3 / 35 = 1.71, cut to level 1; level 3 needs the full 55.
  return std::clamp(static_cast<int>(Utility::RemapValues(20, 55, 0, 3, fps)), 0, 3);
}

void CheckQualitySettings::Start() {
  if (!lastAverageFrames || !qualityIndex) {
    engine::Debug::LogError("CheckQualitySettings on " + gameObject().name() +
                            ": lastAverageFrames and qualityIndex must be set");
    // Update uses both values without a test, so it must not run when one is missing.
    SetEnabled(false);
    return;
  }
  calculatedQualityIndex = QualityFor(static_cast<float>(lastAverageFrames->MyValue()));
  if (calculatedQualityIndex != qualityIndex->MyValue()) {
    engine::QualitySettings::SetQualityLevel(calculatedQualityIndex, false);
    qualityIndex->SetMyValue(engine::QualitySettings::GetQualityLevel());
  }
  nextAverageReading = engine::Time::time() + averageUpdateInterval;
}

void CheckQualitySettings::Update() {
  framesCounterScaled += engine::Time::deltaTime();
  ++totalFrames;
  if (framesCounterScaled < 1) return;
  if (engine::Time::time() >= nextAverageReading) {
    nextAverageReading = engine::Time::time() + averageUpdateInterval;
    // With the interval at 10, 450 frames give 45, which maps to 2.14 and so level 2. The interval
    // divides here and must not be zero.
    averageFrames = static_cast<int32_t>(static_cast<float>(totalFrames) / averageUpdateInterval);
    lastAverageFrames->SetMyValue(averageFrames);
    totalFrames = 0;
    calculatedQualityIndex = QualityFor(static_cast<float>(averageFrames));
    if (calculatedQualityIndex != engine::QualitySettings::GetQualityLevel()) {
      engine::QualitySettings::SetQualityLevel(calculatedQualityIndex, false);
      qualityIndex->SetMyValue(engine::QualitySettings::GetQualityLevel());
    }
  }
  framesCounterScaled = 0;
}

void CheckQualitySettings::SetLowQuality() { engine::QualitySettings::SetQualityLevel(0); }
