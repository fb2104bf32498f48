#pragma once
// Writes what replays a run, as JSON lines:
//   {"record": 1, "args": [...], "clock": ISO, "sdk": TEXT|null, "screen": [W, H],
//    "device": {...}, "prefs": {KEY: {"int": 3}, ...}}   the run's start
//   {"frame": F, "pointer": [X, Y], "down": true}       a finger, in pixels of the screen
//   {"frame": F, "command": "set MainScore 10"}         a runner command that changes the game
//   {"frame": F, "restart": true}                       the built-in player goes on a level
//   {"end": F, "dump": {...}}                            the state at the end
// F is the frame count when the input arrived; the replay applies it before that frame.
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
struct DeviceFacts;
}

namespace app {

class GameHost;
struct Command;

class RunRecorder {
 public:
  // Null (with the reason) when the file cannot be written.
  static std::unique_ptr<RunRecorder> Open(const std::string& path, std::string& error);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // After the host started, before the first frame: the header, then the host's inputs
  // are recorded as they arrive.
  void Begin(GameHost& host);
  // A runner command; the ones that change the game (or drain the dump) are written.
  void OnCommand(const Command& c);
  // The last line.
  void Finish(const nlohmann::json& dump);

  // Whether a command is one the recording keeps.
  static bool Records(const Command& c);
  // The store as a record: {KEY: {"int"|"float"|"string": V}}.
  static nlohmann::json PrefsSnapshot();
  // The device facts the run was rated on; a replay rates the same device.
  static nlohmann::json DeviceRecord(const engine::DeviceFacts& facts);
  static engine::DeviceFacts DeviceFromRecord(const nlohmann::json& record);

 private:
  explicit RunRecorder(std::FILE* f) : file_(f) {}
  void Write(const nlohmann::json& line);
  std::FILE* file_;
  bool finished_ = false;
};

}  // namespace app
