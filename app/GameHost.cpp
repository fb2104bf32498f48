/*
 * Builds, drives and tears down one game run. Start must succeed before a front end calls Frame,
 * Pause, Resume or Quit, since each of them dereferences the Runtime that Start creates. The
 * bindings fill the probe before the first scene loads.
 */
#include "app/GameHost.h"

#include "app/EngineBindings.h"
#include "content/Content.h"
#include "content/LaunchSettings.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"

namespace app {

GameHost::GameHost(Options options) : options_(std::move(options)) {}

GameHost::~GameHost() {
  // A host that was never started has no Runtime to take down.
  if (!runtime_) return;
  runtime_->DestroyAll();
  // Services join the frame and may hold engine objects: they leave before the Runtime.
  services_.clear();
  runtime_.reset();
}

void GameHost::OpenPrefs() {
  prefsPath_ = engine::DataFolder::PrefsPath();
  if (!engine::PlayerPrefs::Open(prefsPath_))
    engine::Debug::LogError("knifecourse: the prefs store at " + prefsPath_ +
                            " could not be read; starting empty");
}

bool GameHost::Start(std::string& error) {
  runtime_ = std::make_unique<engine::Runtime>();
  engine::Random::InitState(options_.seed);
  if (!BindEngineServices(*this, error)) return false;
  OpenPrefs();
  // Set before scene 0 loads, so its start-up code can already read them.
  content::LaunchSettings::testCourse = options_.testCourse;
  content::LaunchSettings::startLevel = options_.level;
  content::RegisterContent();
  if (options_.debug) content::SwitchDebugOn();
  engine::SceneManager::LoadScene(0);
  return true;
}

void GameHost::Frame(float seconds) {
  if (beforeFrame_) beforeFrame_();
  runtime_->Frame(seconds);
}

void GameHost::Pause() {
  // Focus goes before the pause; Resume undoes the two in reverse order.
  runtime_->SendApplicationFocus(false);
  runtime_->SendApplicationPause(true);
}

void GameHost::Resume() {
  runtime_->SendApplicationPause(false);
  runtime_->SendApplicationFocus(true);
}

void GameHost::Quit() {
  if (quit_) return;
  quit_ = true;
  runtime_->SendApplicationQuit();
  engine::PlayerPrefs::Save();
}

}  // namespace app
