/*
 * Turns script commands, a quit wait or the built-in player into frames of virtual time, and
 * writes the answers as JSON lines. RunScript parses a line and hands it to Execute, which acts at
 * once through the host or its probe, or advances the game through Step. Log lines and raised
 * events flow into two pairs of buffers: the dump pair lasts until TakeDump, the watch pair
 * restarts with each command. A false result carries its reason in `error`, which the run loops
 * pass to Fail before they return 1.
 */
#include "app/HeadlessRunner.h"

#include <cmath>

#include "app/Autoplayer.h"
#include "app/StateReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/ValueAccess.h"
#include "engine/render/Screen.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"

namespace app {

namespace {
// Names the game state can take, for catching a misspelt "until state".
bool KnownState(const std::string& name) {
  // Just the values 0 to 5 are tried, so a state numbered higher would be refused by RunUntil as
  // unknown until this bound is raised.
  for (int s = 0; s <= 5; ++s)
    if (name == GlobalDate::GameStateName(static_cast<GlobalDate::GameState>(s))) return true;
  return false;
}
}  // namespace

HeadlessRunner::HeadlessRunner(GameHost& host, JsonLines& out) : host_(host), out_(out) {
  // Each line is kept twice because the copies are cleared at different times: one by TakeDump,
  // the other by Execute and by a failed log search in Holds.
  sink_ = engine::Debug::AddSink([this](engine::LogLevel, const std::string& line) {
    dumpLog_.push_back(line);
    watchLog_.push_back(line);
  });
  eventSub_ = DataSystem::GameEvent::OnAnyRaise.Subscribe(
      [this](const std::string& name) {
        watchEvents_.insert(name);
        dumpEvents_.push_back(name);
      });
}

// The sink's lambda captures `this`, so it must not outlive the runner.
HeadlessRunner::~HeadlessRunner() { engine::Debug::RemoveSink(sink_); }

void HeadlessRunner::Step() {
  host_.VirtualFrame();
  // The exit request is polled after the frame, so the frame that asked still completes. Quit then
  // makes quitting() true, which is what ends the loops that call Step.
  if (host_.probe().exitRequested && host_.probe().exitRequested()) host_.Quit();
}

void HeadlessRunner::Fail(const std::string& error, int line) {
  engine::Debug::LogError("knifecourse: line " + std::to_string(line) + ": " + error);
  out_.Write({{"error", error}, {"line", line}});
}

int HeadlessRunner::RunScript(std::istream& in) {
  std::string text;
  int lineNo = 0;
  // Quitting is tested first, so no further line is read once the game has quit, and the script
  // still ends with status 0.
  while (!host_.quitting() && std::getline(in, text)) {
    ++lineNo;
    const ParseResult parsed = ParseCommand(text, lineNo);
    if (!parsed.ok()) {
      Fail(parsed.error, lineNo);
      return 1;
    }
    // A line may parse without holding a command; it is skipped but has been counted, so reported
    // numbers match the script text.
    if (!parsed.command) continue;
    std::string error;
    if (!Execute(*parsed.command, error)) {
      Fail(error, lineNo);
      return 1;
    }
  }
  return 0;
}

int HeadlessRunner::RunUntilQuit(const bool& stop) {
  while (!host_.quitting() && !stop) Step();
  // Needed when `stop` ended the loop; does nothing if the game has already quit.
  host_.Quit();
  return 0;
}

int HeadlessRunner::RunAutoplay(int levels) {
  auto player = CreateBuiltInPlayer();
  if (!player) {
    Fail("this build has no built-in player; --autoplay is unavailable", 0);
    return 1;
  }
  player->Begin(host_, levels, out_);
  std::string error;
  for (;;) {
    Step();
    // The player is asked before the quit check, so a run it finishes on the very frame the game
    // quits is not reported as a failure.
    if (!player->Frame(host_, out_, error)) break;
    if (host_.quitting()) {
      error = "the game quit during autoplay";
      break;
    }
  }
  if (!error.empty()) {
    Fail(error, 0);
    return 1;
  }
  return 0;
}

// False with an empty `error` means "not yet", and RunUntil keeps stepping. False with a reason
// means waiting cannot help, and RunUntil gives up at once.
bool HeadlessRunner::Holds(const Condition& c, std::string& error) {
  switch (c.kind) {
    case Condition::Kind::State:
      return c.name == GlobalDate::GameStateName();
    case Condition::Kind::Scene:
      return engine::SceneManager::activeSceneIndex() == static_cast<int>(c.number);
    case Condition::Kind::Active:
      return engine::GameObject::Find(c.name) != nullptr;
    case Condition::Kind::Event:
      return watchEvents_.contains(c.name);
    case Condition::Kind::Log:
      for (const std::string& line : watchLog_)
        if (line.find(c.name) != std::string::npos) return true;
      watchLog_.clear();  // seen and not matching; keeps the scan linear
      return false;
    case Condition::Kind::Value: {
      engine::ValueAccess* v = FindValue(c.name);
      if (!v) {
        error = "unknown value " + c.name;
        return false;
      }
      const nlohmann::json j = v->ReadValueAsJson();
      // Booleans compare as 1 and 0, so the same numeric comparison serves both kinds.
      if (j.is_boolean()) return c.Compare(j.get<bool>() ? 1 : 0);
      if (j.is_number()) return c.Compare(j.get<double>());
      error = "value " + c.name + " is not a number";
      return false;
    }
  }
  return false;
}

bool HeadlessRunner::RunUntil(const Command& c, std::string& error) {
  // Without this check a misspelt state would run to the full timeout before failing.
  if (c.cond.kind == Condition::Kind::State && !KnownState(c.cond.name)) {
    error = "unknown game state " + c.cond.name;
    return false;
  }
  const float start = engine::Time::unscaledTime();
  for (;;) {
    const double elapsed = engine::Time::unscaledTime() - start;
    // Tested before the first Step, so a condition that already holds costs no frames.
    if (Holds(c.cond, error)) {
      out_.Write({{"until", c.cond.text}, {"after", JsonLines::Number(elapsed)}});
      return true;
    }
    if (!error.empty()) return false;
    // Half a frame of slack so float sums do not cost a frame or add one.
    if (elapsed + host_.frameSeconds() / 2 >= c.seconds || host_.quitting()) {
      error = "until " + c.cond.text + ": not met after " + JsonLines::Number(c.seconds).dump() + " s";
      return false;
    }
    Step();
  }
}

bool HeadlessRunner::Tap(engine::Vector2 screen, std::string& error) {
  if (!host_.probe().pointer) {
    error = "touch input is not available in this build";
    return false;
  }
  // Press and release each get a frame of their own, so the game sees the pointer down for one
  // frame before it goes up. A tap therefore costs two frames.
  host_.probe().pointer(screen, true);
  Step();
  host_.probe().pointer(screen, false);
  Step();
  return true;
}

bool HeadlessRunner::Prefs(const Command& c, std::string& error) {
  using engine::PlayerPrefs;
  switch (c.cmd) {
    case Cmd::PrefsSet:
      if (c.prefType == PrefType::Int) PlayerPrefs::SetInt(c.name, c.intValue);
      if (c.prefType == PrefType::Float) PlayerPrefs::SetFloat(c.name, c.floatValue);
      if (c.prefType == PrefType::String) PlayerPrefs::SetString(c.name, c.value);
      return true;
    case Cmd::PrefsGet:
      out_.Write({{"prefs", c.name}, {"value", PrefValue(c.name)}});
      return true;
    case Cmd::PrefsDelete:
      PlayerPrefs::DeleteKey(c.name);
      return true;
    case Cmd::PrefsSave:
      PlayerPrefs::Save();
      return true;
    default:
      error = "not a prefs command";
      return false;
  }
}

bool HeadlessRunner::Sdk(const Command& c, std::string& error) {
  if (!host_.probe().sdk) {
    error = "the SDK simulator is not available in this build";
    return false;
  }
  // "remote" is the fallback for whatever is not matched above it, so a new SDK command sent here
  // needs its own branch.
  const char* what = c.cmd == Cmd::SdkReady    ? "ready"
                     : c.cmd == Cmd::SdkResult ? "result"
                     : c.cmd == Cmd::SdkSwitch ? "switch"
                     : c.cmd == Cmd::SdkParam  ? "param"
                                               : "remote";
  // The slot returns an empty string on success, so its answer serves directly as the error.
  error = host_.probe().sdk(what, c.name, c.value);
  return error.empty();
}

bool HeadlessRunner::Tools(const Command& c, std::string& error) {
  GameProbe& probe = host_.probe();
  if (c.cmd == Cmd::Type) {
    error = probe.typeText ? probe.typeText(c.name, c.value) : "the UI is not available in this build";
    return error.empty();
  }
  if (!probe.screenshot) {
    error = "screenshot needs the window renderer (--window)";
    return false;
  }
  error = probe.screenshot(c.name);
  if (!error.empty()) return false;
  out_.Write({{"screenshot", c.name}});
  return true;
}

nlohmann::json HeadlessRunner::TakeDump() {
  nlohmann::json d = DumpState(host_.probe(), std::move(dumpLog_), std::move(dumpEvents_));
  // A moved-from vector has no guaranteed content; clearing makes sure the next dump starts empty.
  dumpLog_.clear();
  dumpEvents_.clear();
  return d;
}

bool HeadlessRunner::Execute(const Command& c, std::string& error) {
  // Told before the command runs, so a command that then fails has been observed too.
  if (observer_) observer_(c);
  // An "until" counts just the lines and events that arrive during its own frames; those raised
  // while an earlier command ran are gone.
  watchLog_.clear();
  watchEvents_.clear();
  GameProbe& probe = host_.probe();
  switch (c.cmd) {
    case Cmd::Frames:
      // The limit is in seconds and is turned into frames at the configured rate, so the highest
      // accepted count grows with fps.
      if (const long most = std::lround(kMaxCommandSeconds * host_.options().fps); c.count > most) {
        error = "frames " + std::to_string(c.count) + ": more than a day of virtual time (at most " +
                std::to_string(most) + " frames)";
        return false;
      }
      for (long i = 0; i < c.count && !host_.quitting(); ++i) Step();
      return true;
    case Cmd::Wait: {
      const float start = engine::Time::unscaledTime();
      // The half frame rounds to the nearest whole frame. At 60 fps a wait of 0.1 s goes on after
      // 5 frames (0.083 + 0.008 < 0.1) and stops after 6 (0.1 + 0.008), even if the float sum
      // falls slightly short.
      while (engine::Time::unscaledTime() - start + host_.frameSeconds() / 2 < c.seconds && !host_.quitting())
        Step();
      return true;
    }
    case Cmd::Tap:
      // Script coordinates are fractions of the screen: x 0.5 on a width of 1080 taps pixel 540.
      return Tap({c.x * engine::Screen::width(), c.y * engine::Screen::height()}, error);
    case Cmd::Click: {
      engine::GameObject* go = engine::GameObject::Find(c.name);
      if (!go) {
        error = "no active object named " + c.name;
        return false;
      }
      if (!probe.uiRect) {
        error = "the UI is not available in this build";
        return false;
      }
      const auto rect = probe.uiRect(*go);
      if (!rect) {
        error = c.name + " is not a UI element";
        return false;
      }
      // A click is a pointer tap at the rectangle's centre, not a call on the object: x 100 with
      // width 40 taps at 120.
      return Tap(rect->center(), error);
    }
    case Cmd::Until:
      return RunUntil(c, error);
    case Cmd::Set: {
      engine::ValueAccess* v = FindValue(c.name);
      if (!v) {
        error = "unknown value " + c.name;
        return false;
      }
      if (!v->SetValueFromText(c.value)) {
        error = "value " + c.name + " cannot be set to " + c.value;
        return false;
      }
      return true;
    }
    case Cmd::Get: {
      engine::ValueAccess* v = FindValue(c.name);
      if (!v) {
        error = "unknown value " + c.name;
        return false;
      }
      out_.Write({{"get", c.name}, {"value", v->ReadValueAsJson()}});
      return true;
    }
    case Cmd::PrefsSet:
    case Cmd::PrefsGet:
    case Cmd::PrefsDelete:
    case Cmd::PrefsSave:
      return Prefs(c, error);
    case Cmd::SdkReady:
    case Cmd::SdkResult:
    case Cmd::SdkSwitch:
    case Cmd::SdkParam:
    case Cmd::SdkRemote:
      return Sdk(c, error);
    case Cmd::ClockSet:
      if (!probe.setClock) {
        error = "the wall clock cannot be set in this build";
        return false;
      }
      probe.setClock(c.time);
      return true;
    case Cmd::ClockAdvance:
      if (!probe.advanceClock) {
        error = "the wall clock cannot be set in this build";
        return false;
      }
      probe.advanceClock(c.seconds);
      return true;
    case Cmd::Pause:
      host_.Pause();
      return true;
    case Cmd::Resume:
      host_.Resume();
      return true;
    case Cmd::Quit:
      host_.Quit();
      return true;
    case Cmd::Back:
      if (!probe.backKey) {
        error = "the back key is not available in this build";
        return false;
      }
      probe.backKey();
      return true;
    case Cmd::Inspect:
      // Whatever InspectObject returns is printed, and the command counts as done.
      out_.Write(InspectObject(c.name, probe));
      return true;
    case Cmd::Dump:
      out_.Write(TakeDump());
      return true;
    case Cmd::Type:
    case Cmd::Screenshot:
      return Tools(c, error);
  }
  error = "unknown command";
  return false;
}

}  // namespace app
