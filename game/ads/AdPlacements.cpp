/*
 * Searches the placement table row by row and decides stage control, choosing the controlled
 * setting when a name cannot be used as an interstitial.
 */
#include "game/ads/AdPlacements.h"

#include <string>

#include "engine/core/Log.h"

namespace AdPlacements {

const Placement* Find(std::string_view name) {
  for (const Placement& p : kTable)
    if (name == p.name) return &p;
  return nullptr;
}

bool StageControl(std::string_view name) {
  const Placement* p = Find(name);
  // The kind counts too: "banner" is in the table with false, yet it logs the error and returns
  // true.
  if (!p || p->kind != Kind::Interstitial) {
    engine::Debug::LogError("AdPlacements: '" + std::string(name) +
                            "' is no interstitial of the placement table; it opens stage-controlled");
    return true;
  }
  return p->stageControl;
}

}  // namespace AdPlacements
