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
#include "engine/ui/Canvas.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/world/LevelGeneration.h"

namespace app {

namespace autoplay {

std::unique_ptr<Autoplayer> CreateCoursePlayer() { return std::make_unique<CoursePlayer>(); }

namespace {
int ValueOf(const char* name) {
  auto* v = engine::AssetDatabase::Instance().Get<DataSystem::IntValue>(name);
  return v ? v->MyValue() : 0;
}
bool FlagOf(const char* name) {
  auto* v = engine::AssetDatabase::Instance().Get<DataSystem::BoolValue>(name);
  return v && v->MyValue();
}
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
  host.probe().pointer(down ? at_ : lastAt_, down);
  if (down) lastAt_ = at_;
  at_ = {0.5f * engine::Screen::width(), 0.5f * engine::Screen::height()};
  fingerDown_ = down;
}

bool CoursePlayer::AnswerOffer(GameHost& host) {
  // The offers before a run (a knife for a video, the big knife, the shop's gift) are
  // declined or acknowledged, as a player in a hurry does.
  static constexpr const char* kAnswers[] = {"GiftOk", "btnNoThank"};
  if (!host.probe().uiRect) return false;
  for (const char* name : kAnswers) {
    // Several panels share the button names: only one on a shown canvas counts.
    for (const auto& go : engine::Runtime::Current().objects()) {
      if (go->destroyed() || go->name() != name || !go->activeInHierarchy()) continue;
      const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
      if (!canvas || !canvas->enabled()) continue;
      if (const auto rect = host.probe().uiRect(*go)) {
        at_ = rect->center();
        Tap(host, true);
        return true;
      }
    }
  }
  return false;
}

void CoursePlayer::EndLevel(JsonLines& out, bool win, const char* cause) {
  const int coins = ValueOf("InGameScore");
  wins_ += win ? 1 : 0;
  cuts_ += levelCuts_;
  coins_ += win ? coins : 0;
  levelSecondsAll_.push_back(levelSeconds_);
  nlohmann::json line = {
      {"level", played_.level},         {"world", played_.world},
      {"pieces", played_.pieces},       {"bonus", played_.bonus},
      {"result", win ? "win" : "fail"}, {"cuts", levelCuts_},
      {"coins", win ? coins : 0},       {"seconds", JsonLines::Number(static_cast<float>(levelSeconds_))},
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
  // The median level's play, over all levels and over each run of ten levels played.
  nlohmann::json byTen = nlohmann::json::array();
  for (size_t i = 0; i < levelSecondsAll_.size(); i += 10) {
    const auto from = levelSecondsAll_.begin() + static_cast<long>(i);
    const auto to = levelSecondsAll_.begin() + static_cast<long>(std::min(i + 10, levelSecondsAll_.size()));
    byTen.push_back(JsonLines::Number(static_cast<float>(Median({from, to}))));
  }
  out.Write({{"autoplay",
              {{"levels", levels_},
               {"winRate", JsonLines::Number(
                               levels_ > 0 ? static_cast<float>(wins_) / static_cast<float>(levels_) : 0.f)},
               {"medianSeconds", JsonLines::Number(static_cast<float>(Median(levelSecondsAll_)))},
               {"medianSecondsByTen", byTen},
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

  // Between the menu and the run (taps that open offers, answers) a level may not wait
  // for good: that is a stuck game, not a slow player.
  startingSeconds_ = phase_ == Phase::WaitMenu || phase_ == Phase::WaitPlay ? startingSeconds_ + dt : 0;
  if (startingSeconds_ > 60) {
    error = "autoplay: level " + std::to_string(level_) + " never started";
    return false;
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
        played_.level = ValueOf("PlayerLevel");
        played_.world = ValueOf("CurrentWorld");
        played_.bonus = FlagOf("BonusLevelActive");
        if (auto* generation = engine::FindObjectOfType<LevelGeneration>(true))
          played_.pieces = static_cast<int>(generation->placedTemplates().size());
        else
          played_.pieces = 0;
      } else if (phaseSeconds_ > 0.5 && AnswerOffer(host)) {
        phaseSeconds_ = 0;  // the start tap opened an offer: answered, wait for the run again
      } else if (phaseSeconds_ > 2) {
        phase_ = Phase::WaitMenu;  // the tap went to something else; try again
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
