#include "app/EngineBindings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameHost.h"
#include "app/KnifeProbe.h"
#include "app/UiProbe.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Requests.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"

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

engine::DateTime ToDateTime(const IsoTime& t) {
  return engine::DateTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void BindPlatform(GameHost& host) {
  const Options& o = host.options();
  if (o.dataDir) engine::DataFolder::SetOverride(*o.dataDir);
  if (o.clock) engine::WallClock::Set(ToDateTime(*o.clock));
  engine::Requests::ClearQuit();
  engine::Requests::SetActing(!o.headless);
  engine::Haptics::Clear();

  GameProbe& p = host.probe();
  p.setClock = [](const IsoTime& t) { engine::WallClock::Set(ToDateTime(t)); };
  p.advanceClock = [](double s) { engine::WallClock::Advance(s); };
  p.drainHaptics = [] { return engine::Haptics::Drain(); };
  p.exitRequested = [] { return engine::Requests::QuitRequested(); };
  // The platform's requests (exit dialog, more-games page, web pages) are the channel
  // SDK's pay and core calls, so they join its journal.
  p.drainSdkJournal = [] {
    nlohmann::json out = nlohmann::json::array();
    for (const std::string& entry : engine::Requests::DrainJournal()) {
      nlohmann::json j = nlohmann::json::parse(entry, nullptr, false);
      out.push_back(j.is_discarded() ? nlohmann::json(entry) : j);
    }
    return out;
  };
}

}  // namespace

bool BindEngineServices(GameHost& host, std::string& error) {
  const Options& o = host.options();
  nlohmann::json sdkConfig = nlohmann::json::object();
  if (o.sdkFile && !ReadSdkConfig(*o.sdkFile, sdkConfig, error)) return false;

  BindPlatform(host);

  // Headless draws into the null backend, which keeps each frame's draw list; the window
  // front end brings its own renderer.
  if (o.headless) host.AddService(std::make_shared<engine::Renderer>());

  BindUiProbe(host.probe());
  BindKnifeProbe(host.probe());
  return true;
}

}  // namespace app
