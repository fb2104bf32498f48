#pragma once
// Runs the game on virtual time from a script, until quit, or under the built-in player,
// printing JSON lines. Exit statuses: 0 at the end of the script (or on quit), 1 when a
// command failed (after printing {"error": ..., "line": N}).
#include <functional>
#include <istream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/GameHost.h"
#include "app/JsonLines.h"
#include "app/Script.h"
#include "engine/core/Delegate.h"

namespace app {

class HeadlessRunner {
 public:
  HeadlessRunner(GameHost& host, JsonLines& out);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  int RunScript(std::istream& in);
  // Without a script: frames until the game or a signal asks to quit.
  int RunUntilQuit(const bool& stop);
  int RunAutoplay(int levels);

  // Runs one command; false with the reason when it failed.
  bool Execute(const Command& c, std::string& error);
  // Hears every command before it runs (the recorder).
  void SetCommandObserver(std::function<void(const Command&)> observer) { observer_ = std::move(observer); }
  // The dump's object; what it reports "since the last dump" starts again.
  nlohmann::json TakeDump();
  bool finished() const { return host_.quitting(); }

 private:
  void Step();
  void Fail(const std::string& error, int line);
  bool Holds(const Condition& c, std::string& error);
  bool RunUntil(const Command& c, std::string& error);
  bool Tap(engine::Vector2 screen, std::string& error);
  bool Sdk(const Command& c, std::string& error);
  bool Prefs(const Command& c, std::string& error);
  // type and screenshot.
  bool Tools(const Command& c, std::string& error);

  GameHost& host_;
  JsonLines& out_;
  int sink_ = -1;
  engine::Subscription eventSub_;
  std::vector<std::string> dumpLog_;  // since the last dump
  std::vector<std::string> dumpEvents_;  // names of raised game events, since the last dump
  std::vector<std::string> watchLog_;  // since the current command began
  std::unordered_set<std::string> watchEvents_;
  std::function<void(const Command&)> observer_;
};

}  // namespace app
