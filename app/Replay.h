#pragma once
// Plays a recording (see RunRecorder.h) back on virtual time: the same options, clock,
// SDK configuration and starting store (a fresh temporary folder, removed afterwards),
// then every input at its frame, up to the recorded end. Prints the final dump; when the
// recording holds one and the replay's differs, also an error line, and exits 1. In the
// window, or for a recording made there (another screen size), it is printed, not compared.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

class GameHost;
class HeadlessRunner;
class JsonLines;

struct Recording {
  nlohmann::json header;
  struct Input {
    int64_t frame = 0;
    nlohmann::json line;
  };
  std::vector<Input> inputs;
  std::optional<int64_t> end;  // empty when the recording was cut short
  nlohmann::json dump;         // null when cut short

  // Null (with the reason) for a file that is not a recording.
  static std::optional<Recording> Read(const std::string& path, std::string& error);
  // The recorded run's options, for a replay headless (or in the window with `window`).
  std::optional<Options> ReplayOptions(bool window, std::string& error) const;
};

// `--replay FILE`: the exit status.
int RunReplay(const Options& replayOptions);

// Drives a started host through the recording's inputs; the exit status.
int PlayBack(const Recording& rec, GameHost& host, HeadlessRunner& runner, JsonLines& out);

}  // namespace app
