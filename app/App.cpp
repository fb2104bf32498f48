#include "app/App.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/JsonLines.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/RunRecorder.h"
#include "app/WindowFrontEnd.h"
#include "engine/core/DeviceInfo.h"
#include "engine/core/WallClock.h"

namespace app {

namespace {
// Set by SIGINT/SIGTERM so a scriptless headless run ends like a quit.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int DriveRun(GameHost& host, HeadlessRunner& runner, JsonLines& out, const Recording* replay) {
  const Options& o = host.options();
  if (replay) return PlayBack(*replay, host, runner, out);
  if (o.autoplay > 0) return runner.RunAutoplay(o.autoplay);
  if (!o.script) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    bool stop = false;
    // The runner polls `stop` each frame; mirror the signal flag into it.
    host.probe().exitRequested = [prev = host.probe().exitRequested, &stop]() {
      stop = stop || g_stop;
      return stop || (prev && prev());
    };
    return runner.RunUntilQuit(stop);
  }
  if (*o.script == "-") return runner.RunScript(std::cin);
  std::ifstream in(*o.script);
  if (!in) {
    std::fprintf(stderr, "knifecourse: cannot read the script %s\n", o.script->c_str());
    return 2;
  }
  return runner.RunScript(in);
}

// A recorded run keeps to its own clock: without --clock, the time it started at.
IsoTime NowIso() {
  const engine::DateTime now = engine::WallClock::SystemNow();
  return {now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()};
}
}  // namespace

int RunVirtual(GameHost& host, const Recording* replay) {
  const Options& o = host.options();
  std::unique_ptr<ScriptedWindow> window;
  if (o.window) {
    // A replay in the window is for watching: real-time pace.
    window = ScriptedWindow::Open(replay != nullptr);
    if (!window) return 1;
  }
  // A replay rates the recorded device, so the run it rebuilds is the same one.
  if (replay && replay->header.contains("device"))
    engine::DeviceInfo::Install(RunRecorder::DeviceFromRecord(replay->header["device"]));
  JsonLines out = JsonLines::ClaimStdout();
  // The runner listens to the log before the game starts, so start-up lines reach the dump.
  HeadlessRunner runner(host, out);
  std::string error;
  if (!host.Start(error)) {
    std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
    return 2;
  }
  if (window) window->Attach(host);
  std::unique_ptr<RunRecorder> recorder;
  if (o.record) {
    recorder = RunRecorder::Open(*o.record, error);
    if (!recorder) {
      std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
      return 2;
    }
    recorder->Begin(host);
    runner.SetCommandObserver([&recorder](const Command& c) { recorder->OnCommand(c); });
  }
  const int status = DriveRun(host, runner, out, replay);
  if (recorder) recorder->Finish(runner.TakeDump());
  // The built-in player leaves as a player does: the game's quit saves what was played.
  // (After the recording's last dump, which a replay, ending unquit, matches.)
  if (o.autoplay > 0 && !replay) host.Quit();
  return status;
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const OptionsResult parsed = ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "knifecourse: %s\n%s", parsed.error.c_str(), Usage());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  // The script file is an option: check it before the game starts. A folder opens as a
  // stream that reads nothing, which would pass for an empty script.
  if (const auto& script = parsed.options->script; script && *script != "-") {
    std::error_code ec;
    const bool folder = std::filesystem::is_directory(*script, ec);
    if (folder || !std::ifstream(*script)) {
      std::fprintf(stderr, "knifecourse: cannot read the script %s%s\n%s", script->c_str(),
                   folder ? " (it is a folder)" : "", Usage());
      return 2;
    }
  }
  if (parsed.options->replay) return RunReplay(*parsed.options);
  Options options = *parsed.options;
  if (options.record && !options.clock) options.clock = NowIso();
  GameHost host(options);
  return options.headless ? RunVirtual(host, nullptr) : RunWindow(host);
}

}  // namespace app
