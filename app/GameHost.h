#pragma once
// Owns one run of the game: the Runtime, the engine services, the prefs store and the
// content. Both front ends drive it; the headless runner on virtual time, the window on
// real time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameProbe.h"
#include "app/Options.h"
#include "engine/core/Runtime.h"

namespace app {

class GameHost {
 public:
  explicit GameHost(Options options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Seeds, clocks, services, prefs, content and the loading scene. False (with a reason)
  // when the run cannot start at all, e.g. an unreadable SDK configuration.
  bool Start(std::string& error);
  // One frame of `seconds` of real time (virtual in the headless runner).
  void Frame(float seconds);
  // One frame of virtual time at the configured rate.
  void VirtualFrame() { Frame(frameSeconds()); }
  float frameSeconds() const { return 1.0f / static_cast<float>(options_.fps); }

  void Pause();
  void Resume();
  // The application-quit notification, then the prefs are saved. Idempotent.
  void Quit();
  bool quitting() const { return quit_; }

  engine::Runtime& runtime() { return *runtime_; }
  GameProbe& probe() { return probe_; }
  const Options& options() const { return options_; }
  const std::string& prefsPath() const { return prefsPath_; }

  // Runs before every frame (the scripted window presents the last frame and reads its
  // events here).
  void SetBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  // Services the bindings create and the host keeps alive for the run.
  void AddService(std::shared_ptr<void> service) { services_.push_back(std::move(service)); }

 private:
  void OpenPrefs();

  Options options_;
  std::unique_ptr<engine::Runtime> runtime_;
  GameProbe probe_;
  std::vector<std::shared_ptr<void>> services_;
  std::string prefsPath_;
  std::function<void()> beforeFrame_;
  bool quit_ = false;
};

}  // namespace app
