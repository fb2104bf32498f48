#include "app/Autoplayer.h"

namespace app {

// The knife-play bot is written with the knife's components; until it joins the build,
// --autoplay reports that no player exists.
std::unique_ptr<Autoplayer> CreateBuiltInPlayer() { return nullptr; }

}  // namespace app
