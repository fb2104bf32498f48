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
#include "app/WindowFrontEnd.h"

namespace app {

namespace {
// Set by SIGINT/SIGTERM so a scriptless headless run ends like a quit.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int RunHeadless(GameHost& host) {
  JsonLines out = JsonLines::ClaimStdout();
  // The runner listens to the log before the game starts, so start-up lines reach the dump.
  HeadlessRunner runner(host, out);
  std::string error;
  if (!host.Start(error)) {
    std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
    return 2;
  }
  const Options& o = host.options();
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
}  // namespace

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
  GameHost host(*parsed.options);
  return parsed.options->headless ? RunHeadless(host) : RunWindow(host);
}

}  // namespace app
