#include "app/autoplay/CoursePlayer.h"

#include <algorithm>

#include "app/GameHost.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

namespace app {

namespace autoplay {

std::unique_ptr<Autoplayer> CreateCoursePlayer() { return std::make_unique<CoursePlayer>(); }

namespace {
int ValueOf(const char* name) {
  auto* v = engine::AssetDatabase::Instance().Get<DataSystem::IntValue>(name);
  return v ? v->MyValue() : 0;
}
// Seconds to let the end of a level play out before moving on.
constexpr double kEndPause = 1.0;

float KnifeZ() {
  const engine::GameObject* knife = engine::GameObject::Find("Knife");
  return knife ? knife->transform().position().z : 0.f;
}

// Where the course's finish begins: the nearest prize slab.
float FinishZ() {
  float z = 0;
  bool any = false;
  for (const engine::GameObject* slab : engine::GameObject::FindGameObjectsWithTag("SafeSpot_Finish")) {
    const float s = slab->transform().position().z;
    z = any ? std::min(z, s) : s;
    any = true;
  }
  return z;
}
}  // namespace

void CoursePlayer::Begin(GameHost& host, int levels, JsonLines&) {
  // The player's own timing jitter follows the run's seed, so runs differ by seed only.
  pilot_ = KnifePilot(host.options().seed);
  levels_ = levels;
  level_ = 1;
  wallStart_ = std::chrono::steady_clock::now();
  events_ = DataSystem::GameEvent::OnAnyRaise.Subscribe([this](const std::string& name) {
    if (phase_ != Phase::Play) return;
    if (name == "OnCheckPointReached") checkpointFrame_ = engine::Time::frameCount();
    if (name == "OnTargetCut") ++levelCuts_;
    if (name == "OnTargetCutCustomScore" && checkpointFrame_ != engine::Time::frameCount()) ++levelCuts_;
    if (name == "OnGameSuccess") won_ = true;
    if (name == "OnGameFailed") failed_ = true;
    // The bot does not watch extra-life videos: an offer ends the run as a fail.
    if (name == "OnExtraLifeRequest") failed_ = true;
  });
  phase_ = levels_ > 0 ? Phase::WaitMenu : Phase::Done;
}

void CoursePlayer::Tap(GameHost& host, bool down) {
  if (!host.probe().pointer) return;
  host.probe().pointer({0.5f * engine::Screen::width(), 0.5f * engine::Screen::height()}, down);
  fingerDown_ = down;
}

void CoursePlayer::EndLevel(JsonLines& out, bool win, const char* cause) {
  const int coins = ValueOf("InGameScore");
  wins_ += win ? 1 : 0;
  cuts_ += levelCuts_;
  coins_ += win ? coins : 0;
  nlohmann::json line = {{"level", level_},
                         {"result", win ? "win" : "fail"},
                         {"cuts", levelCuts_},
                         {"coins", win ? coins : 0},
                         {"seconds", JsonLines::Number(static_cast<float>(levelSeconds_))},
                         {"frames", levelFrames_}};
  if (!win) {
    // Where along the course the run ended, 0 at the start and 1 at the finish.
    const float length = FinishZ() - startZ_;
    line["cause"] = cause;
    line["progress"] = JsonLines::Number(length > 1e-3f ? (KnifeZ() - startZ_) / length : 0.f);
  }
  out.Write(line);
  phase_ = Phase::Ended;
  phaseSeconds_ = 0;
}

void CoursePlayer::NextLevel(GameHost& host) {
  ++level_;
  levelCuts_ = 0;
  levelFrames_ = 0;
  levelSeconds_ = 0;
  won_ = failed_ = false;
  pilot_.Reset();
  // The game's own way on: the end panel's button (interstitial pacing, save, scene).
  if (host.probe().restartLevel) host.probe().restartLevel();
  phase_ = Phase::WaitMenu;
  phaseSeconds_ = 0;
}

void CoursePlayer::PrintTotals(JsonLines& out) {
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
  const double safeWall = wall > 1e-9 ? wall : 1e-9;
  out.Write({{"autoplay",
              {{"levels", levels_},
               {"wins", wins_},
               {"fails", levels_ - wins_},
               {"cuts", cuts_},
               {"coins", coins_},
               {"seconds", JsonLines::Number(static_cast<float>(simSeconds_))},
               {"frames", frames_},
               {"wallSeconds", JsonLines::Number(static_cast<float>(wall))},
               {"framesPerSecond", JsonLines::Number(static_cast<float>(frames_ / safeWall))},
               {"realTimeFactor", JsonLines::Number(static_cast<float>(simSeconds_ / safeWall))}}}});
}

bool CoursePlayer::Frame(GameHost& host, JsonLines& out, std::string& error) {
  const double dt = engine::Time::unscaledDeltaTime();
  ++frames_;
  simSeconds_ += dt;
  phaseSeconds_ += dt;
  // A finger goes down in one frame and up in the next.
  if (fingerDown_) {
    Tap(host, false);
    return true;
  }

  switch (phase_) {
    case Phase::WaitMenu:
      if (engine::SceneManager::activeSceneIndex() == 1 &&
          GlobalDate::gameState != GlobalDate::GameState::PLAY && engine::GameObject::Find("StartArea") &&
          phaseSeconds_ > 0.5) {
        Tap(host, true);
        phase_ = Phase::WaitPlay;
        phaseSeconds_ = 0;
      } else if (phaseSeconds_ > 30) {
        error = "autoplay: the menu never offered the start of level " + std::to_string(level_);
        return false;
      }
      return true;
    case Phase::WaitPlay:
      if (GlobalDate::gameState == GlobalDate::GameState::PLAY) {
        phase_ = Phase::Play;
        phaseSeconds_ = 0;
        startZ_ = KnifeZ();
        pilot_.Reset();
      } else if (phaseSeconds_ > 2) {
        phase_ = Phase::WaitMenu;  // the tap went to something else (an offer); try again
      }
      return true;
    case Phase::Play: {
      ++levelFrames_;
      levelSeconds_ += dt;
      if (won_ || failed_) {
        EndLevel(out, won_, "death");
        return true;
      }
      if (levelSeconds_ > levelTimeLimit) {
        engine::Debug::LogWarning("autoplay: level " + std::to_string(level_) + " ran out of time");
        EndLevel(out, false, "timeout");
        return true;
      }
      engine::GameObject* knife = engine::GameObject::Find("Knife");
      if (knife && pilot_.Decide(*knife, static_cast<float>(engine::Time::deltaTime()))) Tap(host, true);
      return true;
    }
    case Phase::Ended:
      if (phaseSeconds_ < kEndPause) return true;
      if (level_ >= levels_) {
        PrintTotals(out);
        phase_ = Phase::Done;
        return false;
      }
      NextLevel(host);
      return true;
    case Phase::Done:
      return false;
  }
  return false;
}

}  // namespace autoplay
}  // namespace app
