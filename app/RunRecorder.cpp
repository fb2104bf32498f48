/*
 * Writes a run's starting state, its inputs and its final state to a file, one JSON object per
 * line. Begin writes the header and then wraps the host's probe callbacks, so taps and restarts
 * are recorded on their way to the original handlers, while runner commands come in through
 * OnCommand. The frame count stamped on an input is what PlayBack later uses to time it. Begin
 * must come before any input and Finish after the last, because PlayBack expects the header first
 * and stops at the end line.
 */
#include "app/RunRecorder.h"

#include <fstream>
#include <sstream>

#include "app/GameHost.h"
#include "app/Script.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace app {

std::unique_ptr<RunRecorder> RunRecorder::Open(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    error = "cannot write the recording " + path;
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<RunRecorder>(new RunRecorder(f));
}

RunRecorder::~RunRecorder() {
  if (file_) std::fclose(file_);
}

void RunRecorder::Write(const nlohmann::json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
  // Flushing line by line keeps the inputs recorded so far readable if the run ends abruptly.
  std::fflush(file_);
}

nlohmann::json RunRecorder::PrefsSnapshot() {
  nlohmann::json prefs = nlohmann::json::object();
  for (const std::string& key : engine::PlayerPrefs::Keys()) {
    const auto v = engine::PlayerPrefs::Get(key);
    if (!v) continue;
    // The type is stored beside the value so that WriteStore can choose the matching setter: a
    // float 3.0 and an int 3 stay different entries.
    if (const int* i = std::get_if<int>(&*v)) prefs[key] = {{"int", *i}};
    // A float widens to a double exactly, so it reads back bit for bit.
    if (const float* f = std::get_if<float>(&*v)) prefs[key] = {{"float", static_cast<double>(*f)}};
    if (const std::string* s = std::get_if<std::string>(&*v)) prefs[key] = {{"string", *s}};
  }
  return prefs;
}

// The keys must match those in DeviceFromRecord, where a key that is not found quietly becomes
// zero, false or an empty text.
nlohmann::json RunRecorder::DeviceRecord(const engine::DeviceFacts& f) {
  const engine::GraphicsFacts& g = f.graphics;
  return {{"model", f.deviceModel},
          {"processor", f.processorType},
          {"cores", f.processorCount},
          {"mhz", f.processorFrequencyMHz},
          {"memoryMB", f.systemMemoryMB},
          {"graphics",
           {{"id", g.deviceId},
            {"name", g.deviceName},
            {"multiThreaded", g.multiThreaded},
            {"shaderLevel", g.shaderLevel},
            {"memoryMB", g.memoryMB},
            {"maxTextureSize", g.maxTextureSize}}}};
}

engine::DeviceFacts RunRecorder::DeviceFromRecord(const nlohmann::json& j) {
  engine::DeviceFacts f;
  if (!j.is_object()) return f;
  f.deviceModel = j.value("model", "");
  f.processorType = j.value("processor", "");
  f.processorCount = j.value("cores", 0);
  f.processorFrequencyMHz = j.value("mhz", 0);
  f.systemMemoryMB = j.value("memoryMB", 0);
  if (const auto g = j.find("graphics"); g != j.end() && g->is_object()) {
    f.graphics.deviceId = g->value("id", 0);
    f.graphics.deviceName = g->value("name", "");
    f.graphics.multiThreaded = g->value("multiThreaded", false);
    f.graphics.shaderLevel = g->value("shaderLevel", 0);
    f.graphics.memoryMB = g->value("memoryMB", 0);
    f.graphics.maxTextureSize = g->value("maxTextureSize", 0);
  }
  return f;
}

void RunRecorder::Begin(GameHost& host) {
  const Options& o = host.options();
  // The configuration's text goes into the header, not its path, so a replay does not depend on
  // the file still being there or unchanged. Null means the run had none.
  nlohmann::json sdk = nullptr;
  if (o.sdkFile) {
    std::ifstream in(*o.sdkFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sdk = text.str();
  }
  Write({{"record", 1},
         {"args", o.args},
         {"clock", o.clock ? nlohmann::json(o.clock->ToString()) : nlohmann::json(nullptr)},
         {"sdk", sdk},
         {"screen", {engine::Screen::width(), engine::Screen::height()}},
         {"device", DeviceRecord(engine::DeviceInfo::Current())},
         {"prefs", PrefsSnapshot()}});

  GameProbe& p = host.probe();
  if (p.pointer) {
    // The old handler is copied into the wrapper, and the line is written before it runs. The
    // wrapper holds this recorder's address, so the recorder must live as long as the callback can
    // be called. A second Begin would wrap the wrapper and record each tap twice.
    p.pointer = [this, inner = p.pointer](engine::Vector2 screen, bool down) {
      // Pixels of the header's screen size; a replay on another size scales them.
      Write({{"frame", engine::Time::frameCount()},
             {"pointer", {static_cast<double>(screen.x), static_cast<double>(screen.y)}},
             {"down", down}});
      inner(screen, down);
    };
  }
  if (p.restartLevel) {
    p.restartLevel = [this, inner = p.restartLevel] {
      Write({{"frame", engine::Time::frameCount()}, {"restart", true}});
      inner();
    };
  }
}

// Recording and replay share this list: OnCommand writes what it accepts, and PlayBack skips what
// it refuses. A new command that changes the game has to be added here, or replays will drift from
// their recordings.
bool RunRecorder::Records(const Command& c) {
  switch (c.cmd) {
    case Cmd::Set:
    case Cmd::PrefsSet:
    case Cmd::PrefsDelete:
    case Cmd::PrefsSave:
    case Cmd::SdkReady:
    case Cmd::SdkResult:
    case Cmd::SdkSwitch:
    case Cmd::SdkParam:
    case Cmd::SdkRemote:
    case Cmd::ClockSet:
    case Cmd::ClockAdvance:
    case Cmd::Pause:
    case Cmd::Resume:
    case Cmd::Quit:
    case Cmd::Back:
    case Cmd::Type:
    case Cmd::Dump:  // drains the journals the final dump reports
      return true;
    default:
      return false;
  }
}

void RunRecorder::OnCommand(const Command& c) {
  if (Records(c)) Write({{"frame", engine::Time::frameCount()}, {"command", c.text}});
}

void RunRecorder::Finish(const nlohmann::json& dump) {
  // A second call writes nothing, so the file gets a single end line, from the first dump passed
  // in.
  if (finished_) return;
  finished_ = true;
  // The dump's object itself, without the runner's {"dump": ...} wrapper.
  Write({{"end", engine::Time::frameCount()}, {"dump", dump.contains("dump") ? dump["dump"] : dump}});
}

}  // namespace app
