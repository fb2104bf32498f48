/*
 * Fades an image to blipToColor and back in a coroutine on unscaled time. blipInProgress links the
 * methods: Blip sets it, and the end of Blink or OnDisable clears it.
 */
#include "game/presentation/SimpleCOlorBlip.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void SimpleCOlorBlip::Blip() {
  // A switched-off image cannot blink (and must not be left waiting for one).
  if (blipInProgress || !blipRandomSelection || !isActiveAndEnabled()) return;
  blipInProgress = true;
  StartCoroutine(Blink());
}

engine::Routine SimpleCOlorBlip::Blink() {
  // A zero or negative duration becomes a tiny one, so e / d below never divides by zero.
  const float d = blipDuration > 0 ? blipDuration : 0.0001f;
  for (float e = 0; e < d; e += engine::Time::unscaledDeltaTime()) {
    blipRandomSelection->SetColor(engine::Color::Lerp(StartColor, blipToColor, e / d));
    co_await engine::NextFrame{};
  }
  for (float e = 0; e < d; e += engine::Time::unscaledDeltaTime()) {
    blipRandomSelection->SetColor(engine::Color::Lerp(blipToColor, StartColor, e / d));
    co_await engine::NextFrame{};
  }
  blipRandomSelection->SetColor(StartColor);
  blipInProgress = false;
}

void SimpleCOlorBlip::OnDisable() {
  if (blipRandomSelection) blipRandomSelection->SetColor(StartColor);
  blipInProgress = false;
}
