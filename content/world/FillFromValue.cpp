/*
 * Zeroes the image's fill when enabled, then follows the value's change event, clamping what is
 * shown to 0..1.
 */
#include "content/world/FillFromValue.h"

#include "engine/ui/Image.h"
#include "game/data/FloatValue.h"

namespace content::world {

void FillFromValue::OnEnable() {
  if (!value || !image) return;
  image->SetFillAmount(0);
  Listen(value->MyValueChanged, [this](float v) { image->SetFillAmount(v < 0 ? 0 : (v > 1 ? 1 : v)); });
}

}  // namespace content::world
