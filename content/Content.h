#pragma once
namespace content {
// Registers scenes, assets and prefabs with the current Runtime.
void RegisterContent();
// The debug switch on for the run (testers' builds and the --debug option).
void SwitchDebugOn();
}  // namespace content
