#pragma once
namespace app {

struct GameProbe;

// The game-flow slots of the probe: going on after a level.
void BindFlowProbe(GameProbe& probe);

}  // namespace app
