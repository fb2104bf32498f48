#pragma once
// Connects the engine services that exist in this build to the host: creates them, joins
// them to the frame and fills the probe's slots.
#include <string>

namespace app {

class GameHost;

// False (with a reason) when a service could not be configured from the options.
bool BindEngineServices(GameHost& host, std::string& error);

}  // namespace app
