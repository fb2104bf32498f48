/*
 * Reads the setting anew at each call, so a change counts from the next haptic on; an unset
 * vibrationON counts as off.
 */
#include "game/presentation/CallHaptic.h"

#include "engine/platform/Haptics.h"
#include "game/data/BoolValue.h"

bool CallHaptic::On() const { return vibrationON && vibrationON->MyValue(); }

void CallHaptic::HapticLight() {
  if (On()) engine::Haptics::Light();
}
void CallHaptic::HapticMedium() {
  if (On()) engine::Haptics::Medium();
}
void CallHaptic::HapticHeavy() {
  if (On()) engine::Haptics::Heavy();
}
void CallHaptic::HapticSuccess() {
  if (On()) engine::Haptics::Success();
}
void CallHaptic::HapticFail() {
  if (On()) engine::Haptics::Fail();
}
