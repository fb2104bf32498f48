/*
 * Counts frames until their game time adds up to a second, then shows the count and starts again
 * from zero; Inc and Dec pass straight on to AutoQuality.
 */
#include "game/diagnostics/DebugQuality.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/AutoQuality.h"

void DebugQuality::Start() {
  if (!frameRate) {
    engine::Debug::LogError("DebugQuality on " + gameObject().name() + ": frameRate must be set");
    // Update writes to the label without a test, so it must not run without one.
    SetEnabled(false);
  }
}

void DebugQuality::Update() {
  ++frameCount;
  second += engine::Time::deltaTime();
  if (second < 1) return;
  frameRate->SetText(engine::Format("{0} {1}", frameCount, engine::QualitySettings::CurrentName()));
  frameCount = 0;
  second = 0;
}

void DebugQuality::Inc() { Tarvex::Analysis::Optimization::AutoQuality::IncreaseQuality(); }

void DebugQuality::Dec() { Tarvex::Analysis::Optimization::AutoQuality::DecreaseQuality(); }
