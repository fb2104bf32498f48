#include "app/GameHost.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/EngineBindings.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace app {

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/knifecourse";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/knifecourse";
  return "knifecourse-data";
}

GameHost::GameHost(Options options) : options_(std::move(options)) {}

GameHost::~GameHost() {
  if (runtime_) runtime_->DestroyAll();
  // Services may hold engine objects; they go before the Runtime.
  services_.clear();
  runtime_.reset();
}

void GameHost::OpenPrefs() {
  const std::string dir = options_.dataDir.value_or(DefaultDataDir());
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    engine::Debug::LogError("knifecourse: cannot use the data folder " + dir + " (" + ec.message() +
                            "); progress is kept in memory only");
    return;
  }
  prefsPath_ = (std::filesystem::path(dir) / "prefs.sqlite").string();
  if (!engine::PlayerPrefs::Open(prefsPath_))
    engine::Debug::LogError("knifecourse: the prefs store at " + prefsPath_ + " could not be read; starting empty");
}

bool GameHost::Start(std::string& error) {
  runtime_ = std::make_unique<engine::Runtime>();
  engine::Random::InitState(options_.seed);
  if (!BindEngineServices(*this, error)) return false;
  OpenPrefs();
  content::RegisterContent();
  engine::SceneManager::LoadScene(0);
  return true;
}

void GameHost::Frame(float seconds) { runtime_->Frame(seconds); }

void GameHost::Pause() {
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
