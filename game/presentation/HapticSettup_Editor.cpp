/*
 * Passes frequencies straight to the haptics library and prints the slider's value when a label is
 * wired.
 */
#include "game/presentation/HapticSettup_Editor.h"

#include "engine/core/Format.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Text.h"

void HapticSettup_Editor::OnEnable() { engine::Haptics::SetFrequency(0); }

void HapticSettup_Editor::ChangeHaptic(float slider) {
  engine::Haptics::SetFrequency(slider);
  if (text) text->SetText(engine::ToString(slider));
}
