#pragma once
// The engine's log. Lines are kept verbatim, rich-text tags included; sinks (the headless
// runner's dump, tests) see every line. Standard error gets them too, with colour tags
// shown as terminal colours when it is a terminal.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetStderrEnabled(bool on) { stderr_ = on; }
  static bool isDebugBuild() { return debugBuild_; }
  static void SetDebugBuild(bool on) { debugBuild_ = on; }
  // "<color=#21FF16><b>x</b></color>" -> "x" (for terminals without colour).
  static std::string StripRichText(std::string_view text);

 private:
  static inline std::vector<std::pair<int, Sink>> sinks_;
  static inline int nextSink_ = 0;
  static inline bool stderr_ = true;
  static inline bool debugBuild_ = false;
};

}  // namespace engine
