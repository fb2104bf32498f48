/*
 * Rebuilds a recorded run from its file, plays it again and compares the outcomes. RunReplay reads
 * the recording, derives the options from it, fills a temporary folder with the recorded store and
 * SDK text, and then builds the host on that folder. PlayBack drives a started host by alternating
 * between handing over the inputs that are due and running one virtual frame. The store and the
 * SDK file must be complete before the host is constructed, and the folder has to outlive the
 * host. A failed setup gives status 2, a differing dump status 1.
 */
#include "app/Replay.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/JsonLines.h"
#include "app/RunRecorder.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace app {

namespace {

// Options of the recorded command line that the replay sets itself or that drive a run
// the recording already holds.
bool Dropped(const std::string& a, bool& takesValue) {
  // Options listed here take the next argument with them. An option with a value that sat in the
  // flag list instead would leave its value behind, and ParseOptions would then refuse that value
  // as an unknown option.
  static const char* kWithValue[] = {"--script", "--autoplay", "--record",     "--replay", "--data-dir",
                                     "--sdk",    "--clock",    "--screenshot", "--after"};
  static const char* kFlags[] = {"--headless", "--window", "--help", "-h"};
  takesValue = false;
  for (const char* k : kWithValue)
    if (a == k) {
      takesValue = true;
      return true;
    }
  for (const char* k : kFlags)
    if (a == k) return true;
  return false;
}

// A temporary folder that is removed with everything in it.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "knifecourse-replay-XXXXXX").string();
    // mkdtemp fills in the X characters within pattern itself. On failure path stays empty, which
    // RunReplay checks and the destructor skips.
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    // The overload with an error code does not report a failed removal by throwing, which matters
    // inside a destructor.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

bool WriteStore(const std::string& file, const nlohmann::json& prefs, std::string& error) {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::Open(file)) {
    error = "cannot make the replay's store at " + file;
    return false;
  }
  PlayerPrefs::DeleteAll();
  for (const auto& [key, v] : prefs.items()) {
    // An entry must be an object with exactly one member, whose key names the type, as in {"int":
    // 3}. Anything else is passed over and the replay starts without that key.
    if (!v.is_object() || v.size() != 1) continue;
    if (v.contains("int") && v["int"].is_number_integer()) PlayerPrefs::SetInt(key, v["int"].get<int>());
    if (v.contains("float") && v["float"].is_number())
      PlayerPrefs::SetFloat(key, static_cast<float>(v["float"].get<double>()));
    if (v.contains("string") && v["string"].is_string())
      PlayerPrefs::SetString(key, v["string"].get<std::string>());
  }
  // The store is saved and closed here so that the host starts from a finished file.
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  return true;
}

// The first place two dumps differ, as a path ("dump.values.MainScore").
std::string FirstDifference(const nlohmann::json& a, const nlohmann::json& b, const std::string& path) {
  // Objects are compared in two passes: the first finds keys missing from b and values that
  // differ, the second finds keys that exist in b alone. An empty result means equal.
  if (a.is_object() && b.is_object()) {
    for (const auto& [k, v] : a.items()) {
      if (!b.contains(k)) return path + "." + k;
      if (std::string d = FirstDifference(v, b[k], path + "." + k); !d.empty()) return d;
    }
    for (const auto& [k, v] : b.items())
      if (!a.contains(k)) return path + "." + k;
    return {};
  }
  if (a.is_array() && b.is_array()) {
    // Arrays of different length are reported by their own path, without an index.
    if (a.size() != b.size()) return path;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::string d = FirstDifference(a[i], b[i], path + "[" + std::to_string(i) + "]"); !d.empty())
        return d;
    return {};
  }
  return a == b ? std::string() : path;
}

}  // namespace

std::optional<Recording> Recording::Read(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the recording " + path;
    return std::nullopt;
  }
  Recording r;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty()) continue;
    // With exceptions switched off, a malformed line comes back as a discarded value and can be
    // reported with its line number.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      error = path + ":" + std::to_string(n) + ": not a JSON object";
      return std::nullopt;
    }
    // Blank lines are counted too, so the header has to be on the very first line of the file.
    if (n == 1) {
      if (!j.contains("record") || !j.contains("args") || !j["args"].is_array()) {
        error = path + " is not a recording (its first line has no \"record\" and \"args\")";
        return std::nullopt;
      }
      r.header = std::move(j);
      continue;
    }
    // The end line stops the reading, and whatever follows it is ignored. A file without one still
    // loads, with end empty and dump null.
    if (j.contains("end") && j["end"].is_number_integer()) {
      r.end = j["end"].get<int64_t>();
      r.dump = j.value("dump", nlohmann::json());
      break;
    }
    if (!j.contains("frame") || !j["frame"].is_number_integer()) {
      error = path + ":" + std::to_string(n) + ": an input needs its frame";
      return std::nullopt;
    }
    // Braced values are evaluated from left to right, so the frame is read before the move empties
    // j.
    r.inputs.push_back({j["frame"].get<int64_t>(), std::move(j)});
  }
  // A file with no lines, or with blank ones alone, gets here without a header.
  if (r.header.is_null()) {
    error = path + " is empty";
    return std::nullopt;
  }
  return r;
}

std::optional<Options> Recording::ReplayOptions(bool window, std::string& error) const {
  std::vector<std::string> args;
  const auto& recorded = header["args"];
  for (size_t i = 0; i < recorded.size(); ++i) {
    if (!recorded[i].is_string()) continue;
    const std::string a = recorded[i].get<std::string>();
    bool takesValue = false;
    if (Dropped(a, takesValue)) {
      // Steps over the value as well: "--script a.txt --seed 7" leaves "--seed 7".
      if (takesValue) ++i;
      continue;
    }
    args.push_back(a);
  }
  // The recorded --clock was dropped above, so the header's clock is the one that counts. A null
  // clock leaves the option unset.
  if (header.contains("clock") && header["clock"].is_string()) {
    args.push_back("--clock");
    args.push_back(header["clock"].get<std::string>());
  }
  OptionsResult parsed = ParseOptions(args);
  if (!parsed.options) {
    error = "the recorded options do not parse: " + parsed.error;
    return std::nullopt;
  }
  Options o = *parsed.options;
  // Set after parsing, because ParseOptions refuses --window without a script or a replay, and
  // both have been dropped from these arguments.
  o.headless = true;
  o.window = window;
  return o;
}

int PlayBack(const Recording& rec, GameHost& host, HeadlessRunner& runner, JsonLines& out) {
  // Taps were recorded in pixels of the recording's screen.
  float kx = 1, ky = 1;
  if (const auto& s = rec.header.value("screen", nlohmann::json());
      s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number()) {
    const double w = s[0].get<double>(), h = s[1].get<double>();
    if (w > 0 && h > 0) {
      // For a recording 720 pixels wide played on a screen 1080 wide, kx is 1.5 and a tap at x =
      // 100 lands at 150. A header without a usable size leaves both factors at 1.
      kx = static_cast<float>(engine::Screen::width() / w);
      ky = static_cast<float>(engine::Screen::height() / h);
    }
  }
  // A recording cut short plays up to its last input, or to frame 0 if it has none.
  const int64_t end = rec.end ? *rec.end : (rec.inputs.empty() ? 0 : rec.inputs.back().frame);
  GameProbe& probe = host.probe();
  size_t next = 0;
  for (;;) {
    const int64_t frame = engine::Time::frameCount();
    // Inputs are taken in file order once their frame is reached, before that frame runs. The
    // comparison is "at most", so an input stamped with an earlier frame is still applied instead
    // of blocking those behind it.
    for (; next < rec.inputs.size() && rec.inputs[next].frame <= frame; ++next) {
      const nlohmann::json& in = rec.inputs[next].line;
      if (in.contains("pointer") && probe.pointer) {
        const auto& p = in["pointer"];
        const auto down = in.find("down");
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() || down == in.end() ||
            !down->is_boolean()) {
          std::fprintf(stderr, "knifecourse: replay: frame %lld: skipped a finger without [X, Y] and down\n",
                       static_cast<long long>(frame));
          continue;
        }
        probe.pointer({p[0].get<float>() * kx, p[1].get<float>() * ky}, down->get<bool>());
      } else if (in.contains("restart") && probe.restartLevel) {
        probe.restartLevel();
      } else if (in.contains("command") && in["command"].is_string()) {
        const ParseResult parsed = ParseCommand(in["command"].get<std::string>(), 0);
        // Only what a recorder writes: a recording is outside input, and commands such as
        // screenshot would let it write files.
        if (!parsed.command || !RunRecorder::Records(*parsed.command)) {
          // To standard error only: the game's log is part of the dump being compared.
          std::fprintf(
              stderr, "knifecourse: replay: frame %lld: skipped the command '%s', which no recording holds\n",
              static_cast<long long>(frame), in["command"].get<std::string>().c_str());
          continue;
        }
        if (parsed.command->cmd == Cmd::Dump) {
          // The returned dump is thrown away; the call is made for its draining alone. Without it
          // the final dump would still hold entries the recorded run had already given out.
          runner.TakeDump();  // the recorded run drained its journals here
          continue;
        }
        std::string error;
        if (!runner.Execute(*parsed.command, error))
          engine::Debug::LogError("replay: frame " + std::to_string(frame) + ": " + error);
      }
    }
    // The test stands between the inputs and the frame, so inputs stamped with the end frame are
    // applied but no further frame runs.
    if (frame >= end || host.quitting()) break;
    host.VirtualFrame();
    if (probe.exitRequested && probe.exitRequested()) host.Quit();
  }
  const nlohmann::json dump = runner.TakeDump();
  // Printed before any comparison, so the dump is there to inspect even when the replay differs.
  out.Write(dump);
  if (!rec.end) {
    engine::Debug::LogWarning("replay: the recording has no end; played to its last input");
    return 0;
  }
  // On another screen (the window's, or a recording made in it) pixel rectangles in the
  // dump differ by design.
  if (kx != 1 || ky != 1) {
    engine::Debug::Log("replay: the screen is not the recording's; the final dump is not compared");
    return 0;
  }
  if (!rec.dump.is_null()) {
    // The recording stores the inner object, so the runner's wrapper is taken off this side before
    // comparing.
    if (const std::string at = FirstDifference(dump["dump"], rec.dump, "dump"); !at.empty()) {
      out.Write({{"error", "the replay differs from the recording at " + at}, {"line", 0}});
      return 1;
    }
  }
  return 0;
}

int RunReplay(const Options& replayOptions) {
  std::string error;
  const auto rec = Recording::Read(*replayOptions.replay, error);
  // When reading fails this step is skipped, so error keeps the reason that Read gave.
  std::optional<Options> o = rec ? rec->ReplayOptions(replayOptions.window, error) : std::nullopt;
  if (!o) {
    std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
    return 2;
  }
  // Declared before the host, so it is destroyed after it, and the folder is not removed while the
  // host is still alive.
  TempFolder folder;
  if (folder.path.empty()) {
    std::fprintf(stderr, "knifecourse: cannot make a folder for the replay's store\n");
    return 2;
  }
  if (!WriteStore(folder.path + "/prefs.db", rec->header.value("prefs", nlohmann::json::object()), error)) {
    std::fprintf(stderr, "knifecourse: %s\n", error.c_str());
    return 2;
  }
  o->dataDir = folder.path;
  if (const auto& sdk = rec->header.value("sdk", nlohmann::json()); sdk.is_string()) {
    const std::string file = folder.path + "/sdk.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // host is built. Binary mode keeps the recorded bytes as they are.
    std::ofstream(file, std::ios::binary) << sdk.get<std::string>();
    o->sdkFile = file;
  }
  GameHost host(*o);
  return RunVirtual(host, &*rec);
}

}  // namespace app
