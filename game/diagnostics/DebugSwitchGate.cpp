/*
 * Shows or hides two groups of objects as a shared switch changes.
 */
#include "game/diagnostics/DebugSwitchGate.h"

#include "engine/core/Log.h"
#include "game/data/BoolValue.h"

void DebugSwitchGate::Awake() {
  if (!debugSwitch)
    engine::Debug::LogError("DebugSwitchGate on " + gameObject().name() + ": debugSwitch is not set");
}

void DebugSwitchGate::OnEnable() {
  if (!debugSwitch) {
    Show(false);
    return;
  }
  Listen(debugSwitch->MyValueChanged, [this](bool on) { Show(on); });
  // Applies the present value at once, without waiting for a change.
  Show(debugSwitch->MyValue());
}

void DebugSwitchGate::Show(bool on) {
  for (const auto& o : openers)
    if (o) o->SetActive(on);
  // Switching on does not reopen the closed panels.
  if (on) return;
  for (const auto& o : closeWhenOff)
    if (o && o->activeSelf()) o->SetActive(false);
}
