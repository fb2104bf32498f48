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
// Seconds a player looks at a screen before choosing.
constexpr double kThink = 0.6;
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Taps in the menu before the player gives up on starting a run.
constexpr int kMenuTaps = 40;
// Long enough for any end screen to come up or answer.
constexpr double kScreenLimit = 30;

// The first active object of that name whose canvases are all switched on.
engine::GameObject* Visible(const char* name) {
  for (const auto& o : engine::Runtime::Current().objects()) {
    if (o->destroyed() || o->name() != name || !o->activeInHierarchy()) continue;
    bool shown = true;
    for (const engine::Transform* t = &o->transform(); t && shown; t = t->parent())
      if (const auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) shown = canvas->enabled();
    if (shown) return o.get();
  }
  return nullptr;
}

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
  // The player's own timing jitter and choices follow the run's seed, so runs differ by
  // seed only.
  pilot_ = KnifePilot(host.options().seed);
  choice_ = engine::Rng(host.options().seed * 2654435761u + 97u);
  levels_ = levels;
  level_ = 1;
  balanceMark_ = ValueOf("MainScore");
  wallStart_ = std::chrono::steady_clock::now();
  events_ = DataSystem::GameEvent::OnAnyRaise.Subscribe([this](const std::string& name) {
    if (name == "OnCoinCollectionStarted" && collectionGoal_ == -1)
      collectionGoal_ = static_cast<long long>(ValueOf("MainScore")) + ValueOf("ExtraScore");
    if (phase_ != Phase::Play && phase_ != Phase::Offer) return;
    if (name == "OnCheckPointReached") checkpointFrame_ = engine::Time::frameCount();
    if (name == "OnTargetCut") ++levelCuts_;
    if (name == "OnTargetCutCustomScore" && checkpointFrame_ != engine::Time::frameCount()) ++levelCuts_;
    if (name == "OnGameSuccess") won_ = true;
    if (name == "OnGameFailed") failed_ = true;
    if (name == "OnExtraLifeRequest") offered_ = true;
  });
  phase_ = levels_ > 0 ? Phase::WaitMenu : Phase::Done;
}

void CoursePlayer::Enter(Phase p) {
  phase_ = p;
  phaseSeconds_ = 0;
}

void CoursePlayer::Tap(GameHost& host, bool down) {
  if (!host.probe().pointer) return;
  fingerAt_ = {0.5f * engine::Screen::width(), 0.5f * engine::Screen::height()};
  host.probe().pointer(fingerAt_, down);
  fingerDown_ = down;
}

bool CoursePlayer::Click(GameHost& host, const char* name) {
  if (!Showing(host, name)) return false;
  engine::GameObject* go = Visible(name);
  if (!go || !host.probe().uiRect || !host.probe().pointer) return false;
  const auto rect = host.probe().uiRect(*go);
  if (!rect || rect->width <= 0 || rect->height <= 0) return false;
  fingerAt_ = rect->center();
  host.probe().pointer(fingerAt_, true);
  fingerDown_ = true;
  return true;
}

bool CoursePlayer::Showing(GameHost& host, const char* name) {
  // What the player sees: active objects under switched-on canvases.
  return host.probe().showsUi && host.probe().showsUi(name);
}

bool CoursePlayer::MenuStuck(std::string& error) {
  // Taps that never start the run: something covers the start area.
  if (++menuTaps_ <= kMenuTaps) return false;
  error = "autoplay: the run of level " + std::to_string(level_) + " never started";
  return true;
}

bool CoursePlayer::Stuck(const char* what, std::string& error) {
  if (phaseSeconds_ <= kScreenLimit) return false;
  error = std::string("autoplay: ") + what + " at level " + std::to_string(level_);
  return true;
}

void CoursePlayer::EndLevel(JsonLines& out, bool win, const char* cause) {
  const int balance = ValueOf("MainScore");
  const int coins = balance - balanceMark_;
  balanceMark_ = balance;
  wins_ += win ? 1 : 0;
  cuts_ += levelCuts_;
  coins_ += coins;
  levelSecondsAll_.push_back(levelSeconds_);
  nlohmann::json line = {{"level", played_.level},
                         {"world", played_.world},
                         {"pieces", played_.pieces},
                         {"bonus", played_.bonus},
                         {"result", win ? "win" : "fail"},
                         {"cuts", levelCuts_},
                         {"coins", coins},
                         {"seconds", JsonLines::Number(static_cast<float>(levelSeconds_))},
                         {"frames", levelFrames_}};
  if (!win) {
    // Where along the course the run ended, 0 at the start and 1 at the finish.
    const float length = FinishZ() - startZ_;
    line["cause"] = cause;
    line["progress"] = JsonLines::Number(length > 1e-3f ? (endZ_ - startZ_) / length : 0.f);
  }
  out.Write(line);
}

void CoursePlayer::NextLevel() {
  ++level_;
  levelCuts_ = 0;
  levelFrames_ = 0;
  levelSeconds_ = 0;
  won_ = failed_ = offered_ = answered_ = wheelAsked_ = false;
  wheelSeen_ = -1;
  collectionGoal_ = -1;
  opened_.clear();
  // A level given up on has no screen to leave by.
  if (reload_) engine::SceneManager::LoadScene(1);
  reload_ = false;
  pilot_.Reset();
  Enter(Phase::WaitMenu);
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
               {"coinMismatches", coinMismatches_},
               {"seconds", JsonLines::Number(static_cast<float>(simSeconds_))},
               {"frames", frames_},
               {"wallSeconds", JsonLines::Number(static_cast<float>(wall))},
               {"framesPerSecond", JsonLines::Number(static_cast<float>(frames_ / safeWall))},
               {"realTimeFactor", JsonLines::Number(static_cast<float>(simSeconds_ / safeWall))}}}});
}

engine::GameObject* CoursePlayer::Knife() {
  // A scene holds one knife: it is looked for again (over every object) only once the one
  // found is gone, switched off or renamed.
  engine::GameObject* knife = knife_.get();
  if (!knife || knife->destroyed() || !knife->activeInHierarchy() || knife->name() != "Knife") {
    knife = engine::GameObject::Find("Knife");
    knife_ = knife;
  }
  return knife;
}

bool CoursePlayer::Frame(GameHost& host, JsonLines& out, std::string& error) {
  const double dt = engine::Time::unscaledDeltaTime();
  ++frames_;
  simSeconds_ += dt;
  phaseSeconds_ += dt;
  // A finger goes down in one frame and up in the next.
  if (fingerDown_) {
    if (host.probe().pointer) host.probe().pointer(fingerAt_, false);
    fingerDown_ = false;
    return true;
  }
  if (phase_ == Phase::Play || phase_ == Phase::Offer) {
    ++levelFrames_;
    levelSeconds_ += dt;
  }

  switch (phase_) {
    case Phase::WaitMenu:
      // A panel the menu opened by itself (the day's sign-in, a reward): take it and close it.
      for (const char* way :
           {"GiftOk", "btnGetOk", "normalButton", "btnCloseSign", "btnCloseTask", "btnCloseChallenge"})
        if (phaseSeconds_ > 0.3 && Showing(host, way) && Click(host, way)) {
          phaseSeconds_ = 0;
          return !MenuStuck(error);
        }
      if (engine::SceneManager::activeSceneIndex() == 1 &&
          GlobalDate::gameState != GlobalDate::GameState::PLAY && Showing(host, "StartArea") &&
          phaseSeconds_ > 0.5) {
        Tap(host, true);
        Enter(Phase::WaitPlay);
        return !MenuStuck(error);
      } else if (phaseSeconds_ > 30) {
        error = "autoplay: the menu never offered the start of level " + std::to_string(level_);
        return false;
      }
      return true;
    case Phase::WaitPlay:
      if (GlobalDate::gameState == GlobalDate::GameState::PLAY) {
        Enter(Phase::Play);
        menuTaps_ = 0;
        startZ_ = KnifeZ();
        played_.level = ValueOf("PlayerLevel");
        played_.world = ValueOf("CurrentWorld");
        played_.bonus = FlagOf("BonusLevelActive");
        if (auto* generation = engine::FindObjectOfType<LevelGeneration>(true))
          played_.pieces = static_cast<int>(generation->placedTemplates().size());
        else
          played_.pieces = 0;
        pilot_.Reset();
        return true;
      }
      // An offer before the run (the big knife): take its video or, once the way out has
      // grown in, say no.
      if (Showing(host, "btnNoThank")) {
        if (!answered_ && phaseSeconds_ > kThink) {
          answered_ = true;
          takeVideo_ = choice_.NextFloat01() < videoAcceptShare;
        }
        if (answered_ && phaseSeconds_ > 3.0 && Click(host, takeVideo_ ? "btnGet" : "btnNoThank")) {
          // A video that does not play to its end leaves the offer up: decline it then.
          takeVideo_ = false;
          phaseSeconds_ = kThink;
        }
        return !Stuck("the offer before the run never closed", error);
      }
      if (phaseSeconds_ > 2) {
        answered_ = false;
        Enter(Phase::WaitMenu);  // the tap went to something else; try again
      }
      return true;
    case Phase::Play: {
      if (won_) {
        answered_ = false;
        Enter(Phase::Won);
        return true;
      }
      if (failed_) {
        endZ_ = KnifeZ();
        Enter(Phase::Failed);
        return true;
      }
      if (offered_) {
        endZ_ = KnifeZ();
        offered_ = false;
        Enter(Phase::Offer);
        return true;
      }
      if (levelSeconds_ > levelTimeLimit) {
        engine::Debug::LogWarning("autoplay: level " + std::to_string(level_) + " ran out of time");
        endZ_ = KnifeZ();
        EndLevel(out, false, "timeout");
        reload_ = true;
        Enter(Phase::Leave);
        return true;
      }
      // Stuck in the prize wheel: an extra throw for a video, once a level, or go on.
      if (Showing(host, "ExtraThrowPanel")) {
        if (wheelSeen_ < 0) wheelSeen_ = simSeconds_;
        if (simSeconds_ - wheelSeen_ < kThink) return true;
        if (!wheelAsked_ && Showing(host, "extraThrowObject")) {
          wheelAsked_ = true;
          if (choice_.NextFloat01() < videoAcceptShare && Click(host, "extraThrowObject")) {
            wheelSeen_ = simSeconds_;
            return true;
          }
        }
        if (Click(host, "continueButton")) wheelSeen_ = -1;
        if (wheelSeen_ >= 0 && simSeconds_ - wheelSeen_ > kScreenLimit) {
          error = "autoplay: the wheel's offer never let go at level " + std::to_string(level_);
          return false;
        }
        return true;
      }
      wheelSeen_ = -1;
      // Held in front of the prize wheel: throw once the hint is up.
      if (Showing(host, "tapToThrow")) {
        if (phaseSeconds_ > 1.5) {
          Tap(host, true);
          phaseSeconds_ = 0;
        }
        return true;
      }
      engine::GameObject* knife = Knife();
      if (knife && pilot_.Decide(*knife, static_cast<float>(engine::Time::deltaTime()))) Tap(host, true);
      return true;
    }
    case Phase::Offer:
      if (failed_) {
        Enter(Phase::Failed);
        return true;
      }
      // The decline button is usable only after its lock; the choice is made then.
      if (!answered_ && phaseSeconds_ > 3.2 && Showing(host, "noThanks")) {
        const bool watch = choice_.NextFloat01() < videoAcceptShare;
        answered_ = Click(host, watch ? "btnResurgence" : "noThanks");
        phaseSeconds_ = 0;
      } else if (answered_ && phaseSeconds_ > 1.0) {
        answered_ = false;
        // A video that did not play to its end leaves the offer up: decline it then.
        if (Showing(host, "ExtraLife"))
          Click(host, "noThanks");
        else
          Enter(Phase::Play);
        phaseSeconds_ = 0;
      }
      return !Stuck("the extra-life offer never answered", error);
    case Phase::Won:
      if (!Showing(host, "WinScreen")) return !Stuck("the win screen never came", error);
      if (!answered_) {
        if (phaseSeconds_ < kThink) return true;
        answered_ = true;
        takeVideo_ = choice_.NextFloat01() < videoAcceptShare;
      }
      if (Showing(host, "rwButton") || Showing(host, "continueButton")) {
        // The meter: stop the needle (a video) or go on without.
        const bool video = Showing(host, "rwButton") && (takeVideo_ || !Showing(host, "continueButton"));
        if (Click(host, video ? "rwButton" : "continueButton")) Enter(Phase::Collect);
      } else if (takeVideo_ && Click(host, "doubleReward")) {
        Enter(Phase::Collect);
      } else if (Click(host, "normale")) {
        Enter(Phase::Collect);
      }
      return !Stuck("the win screen offered no reward", error);
    case Phase::Collect:
      // The count-up is over once the coins have arrived: the next button (and, with three
      // keys, the chest page over it) shows then; chests pay on top afterwards.
      if (collectionGoal_ >= 0 && (Showing(host, "ChestPage") || Showing(host, "nextButton"))) {
        if (ValueOf("MainScore") != collectionGoal_) {
          ++coinMismatches_;
          engine::Debug::LogWarning("autoplay: level " + std::to_string(level_) + " balance " +
                                    std::to_string(ValueOf("MainScore")) + " after the count-up, expected " +
                                    std::to_string(collectionGoal_));
        }
        collectionGoal_ = -2;
      }
      if (Showing(host, "ChestPage")) {
        Enter(Phase::Chests);
        return true;
      }
      if (Showing(host, "nextButton") && phaseSeconds_ > kThink) {
        EndLevel(out, true);
        Click(host, "nextButton");
        Enter(Phase::Leave);
      }
      return !Stuck("the coins never arrived", error);
    case Phase::Chests:
      if (phaseSeconds_ < 0.3) return true;
      phaseSeconds_ = 0;
      if (Showing(host, "chestContinue")) {
        Click(host, "chestContinue");
        Enter(Phase::Collect);
        return true;
      }
      for (int i = 0; i < 9; ++i) {
        const std::string name = "Chest_" + std::to_string(i);
        if (opened_.count(name) || !Showing(host, name.c_str())) continue;
        opened_.insert(name);
        Click(host, name.c_str());
        return true;
      }
      return !Stuck("the chest page never let go", error);
    case Phase::Failed:
      if (phaseSeconds_ > kThink && Click(host, "retryButton")) {
        EndLevel(out, false);
        Enter(Phase::Leave);
      }
      return !Stuck("the fail screen never came", error);
    case Phase::Leave:
      if (level_ >= levels_) {
        if (phaseSeconds_ < 1.0) return true;
        PrintTotals(out);
        phase_ = Phase::Done;
        return false;
      }
      NextLevel();
      return true;
    case Phase::Done:
      return false;
  }
  return false;
}

}  // namespace autoplay
}  // namespace app
