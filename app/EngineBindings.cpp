#include "app/EngineBindings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "engine/core/Log.h"

namespace app {

namespace {
// The SDK configuration must at least be a readable JSON object; the simulator reads the
// fields.
bool ReadSdkConfig(const std::string& path, nlohmann::json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the SDK configuration " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  out = nlohmann::json::parse(text.str(), nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    error = "the SDK configuration " + path + " is not a JSON object";
    return false;
  }
  return true;
}
}  // namespace

bool BindEngineServices(GameHost& host, std::string& error) {
  const Options& o = host.options();
  nlohmann::json sdkConfig = nlohmann::json::object();
  if (o.sdkFile && !ReadSdkConfig(*o.sdkFile, sdkConfig, error)) return false;
  return true;
}

}  // namespace app
