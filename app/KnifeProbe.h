#pragma once
// The dump's "knife": the object named "Knife" (the knife's root), its pose and body.

namespace app {

struct GameProbe;

void BindKnifeProbe(GameProbe& probe);

}  // namespace app
