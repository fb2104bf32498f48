/*
 * Keeps a label in step with an integer: OnEnable names the glyphs it can need, subscribes to
 * changes, then draws the current value once.
 */
#include "content/scenes/ValueText.h"

#include "engine/ui/Text.h"
#include "game/data/IntValue.h"

namespace content::scenes {

void ValueText::OnEnable() {
  if (label) label->SetGlyphSet("-0123456789" + prefix + suffix);
  if (!value) return;
  Listen(value->MyValueChanged, [this](int) { Redraw(); });
  Redraw();
}

void ValueText::Redraw() {
  if (label && value) label->SetText(prefix + std::to_string(value->MyValue()) + suffix);
}

}  // namespace content::scenes
