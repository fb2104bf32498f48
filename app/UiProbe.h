#pragma once
// The UI questions of the runner, answered from the engine's canvas and widgets.

namespace app {

struct GameProbe;

void BindUiProbe(GameProbe& probe);

}  // namespace app
