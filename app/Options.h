#pragma once
// The command line of knifecourse. Parsing never exits; Main turns a failure into the usage
// text on standard error and exit status 2.
#include <optional>
#include <string>
#include <vector>

#include "app/IsoTime.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // "-" reads standard input
  int autoplay = 0;                   // levels; 0 is off
  std::optional<std::string> dataDir;
  std::optional<std::string> sdkFile;
  std::optional<std::string> channel;
  unsigned seed = 1;
  std::optional<IsoTime> clock;
  int fps = 60;
  std::string lang = "English";
  // Window only: a capture of the screen after some seconds of play, then quit.
  std::optional<std::string> screenshot;
  float screenshotAfter = 1.0f;
  // Start at this level (the stored level is replaced before the game scene loads).
  std::optional<int> level;
  // Play the hand-built test course instead of generated levels.
  bool testCourse = false;
  // With --script (or --replay): the real window renderer on virtual time.
  bool window = false;
  // The debug switch starts on: the debug-options and GM panels can be opened.
  bool debug = false;
  std::optional<std::string> record;  // JSON lines that replay this run
  std::optional<std::string> replay;  // a recording to play back
  // The command line as given, for a recording to rebuild the run's options.
  std::vector<std::string> args;
  bool help = false;
};

struct OptionsResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

OptionsResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
