#include "app/EngineBindings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/FlowProbe.h"
#include "app/GameHost.h"
#include "app/JsonLines.h"
#include "app/KnifeProbe.h"
#include "app/UiProbe.h"
#include "engine/audio/AudioJournal.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HttpGet.h"
#include "engine/platform/Requests.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/OverlayAdPresenter.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/EventSystem.h"

namespace app {

namespace {

// A frame system that joins the host's Runtime for as long as the host keeps it.
template <class S>
class Joined : public S {
 public:
  explicit Joined(engine::Runtime& rt) : rt_(rt) { rt_.AddSystem(this); }
  ~Joined() override { rt_.RemoveSystem(this); }
  Joined(const Joined&) = delete;
  Joined& operator=(const Joined&) = delete;

 private:
  engine::Runtime& rt_;
};

// The window shows unforced ads as an overlay the player watches or closes; headless, the
// configured results apply.
class PresenterService {
 public:
  explicit PresenterService(engine::Runtime& rt) : rt_(rt) {
    rt_.AddSystem(&presenter_);
    engine::sdk::Sdk::Simulator().SetPresenter(&presenter_);
  }
  ~PresenterService() {
    engine::sdk::Sdk::Simulator().SetPresenter(nullptr);
    rt_.RemoveSystem(&presenter_);
  }
  PresenterService(const PresenterService&) = delete;
  PresenterService& operator=(const PresenterService&) = delete;

 private:
  engine::Runtime& rt_;
  engine::sdk::OverlayAdPresenter presenter_;
};

// An SDK file named on the command line must be readable; what it holds is the
// simulator's to judge (a malformed text logs one line and keeps the defaults).
bool ReadSdkFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the SDK configuration " + path;
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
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
  engine::AudioJournal::Clear();
  engine::Device::SetSystemLanguage(o.lang);

  GameProbe& p = host.probe();
  p.setClock = [](const IsoTime& t) { engine::WallClock::Set(ToDateTime(t)); };
  p.advanceClock = [](double s) { engine::WallClock::Advance(s); };
  p.drainHaptics = [] { return engine::Haptics::Drain(); };
  p.drainAudio = [] {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::AudioStart& a : engine::AudioJournal::Drain())
      out.push_back({{"clip", a.clip}, {"pitch", JsonLines::Number(a.pitch)}});
    return out;
  };
  p.exitRequested = [] { return engine::Requests::QuitRequested(); };
  // The simulator journals the pay and core calls (exit dialog, more games, web pages) that
  // the platform's requests then carry out, so its journal alone is the SDK's record.
  p.drainSdkJournal = [] {
    nlohmann::json out = nlohmann::json::array();
    for (nlohmann::json& entry : engine::sdk::Sdk::Journal().Drain()) out.push_back(std::move(entry));
    engine::Requests::DrainJournal();
    return out;
  };
}

bool BindSdk(GameHost& host, std::string& error) {
  const Options& o = host.options();
  auto& sim = engine::sdk::Sdk::Simulator();
  engine::sdk::Sdk::Install(nullptr, nullptr);
  if (o.sdkFile) {
    std::string text;
    if (!ReadSdkFile(*o.sdkFile, text, error)) return false;
    sim.ConfigureFromText(text);
  } else {
    sim.Configure(nlohmann::json::object());
  }
  if (o.channel) sim.SetChannel(*o.channel);
  host.AddService(std::make_shared<engine::sdk::SdkSystem>(host.runtime()));
  if (!o.headless) host.AddService(std::make_shared<PresenterService>(host.runtime()));
  host.probe().sdk = [](const std::string& what, const std::string& name, const std::string& value) {
    return engine::sdk::Sdk::Simulator().ApplyCommand(what, name, value);
  };
  return true;
}

void BindInput(GameHost& host) {
  engine::Input::Instance().Reset();
  host.AddService(std::make_shared<engine::InputSystem>(host.runtime()));
  GameProbe& p = host.probe();
  p.pointer = [](engine::Vector2 screen, bool down) {
    // The UI hears the pointer through its event system; a scene without one gets it here.
    engine::EventSystem::Instance();
    if (down)
      engine::Input::Instance().PointerDownPixels(screen);
    else
      engine::Input::Instance().PointerUpPixels(screen);
  };
  p.backKey = [] { engine::Input::Instance().Back(); };
}

}  // namespace

bool BindEngineServices(GameHost& host, std::string& error) {
  const Options& o = host.options();
  BindPlatform(host);
  if (!BindSdk(host, error)) return false;
  BindInput(host);
  // HTTP answers (the connectivity check) are delivered on the main thread each frame.
  host.AddService(std::make_shared<Joined<engine::HttpPollSystem>>(host.runtime()));

  // Headless draws into the null backend, which keeps each frame's draw list; the window
  // front end brings its own renderer.
  // The built-in player reads no pictures, so an autoplay run skips drawing altogether.
  if (o.headless && !o.window && o.autoplay <= 0) host.AddService(std::make_shared<engine::Renderer>());

  BindUiProbe(host.probe());
  BindKnifeProbe(host.probe());
  BindFlowProbe(host.probe());
  return true;
}

}  // namespace app
