#include "game/diagnostics/TargetFrameRATE.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "game/diagnostics/AutoQuality.h"

void TargetFrameRATE::Start() {
  using Tarvex::Analysis::Optimization::AutoQuality;
  // The renderer draws no separate depth pass, so low and mid ranks have none to switch off.
  engine::Debug::Log(std::string("quality") +
                     Tarvex::Analysis::Optimization::DeviceRankName(AutoQuality::DeviceQuality));
  engine::QualitySettings::SetTargetFrameRate(kTargetFrameRate);
}
