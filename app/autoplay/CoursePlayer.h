#pragma once
// The built-in player behind --autoplay N: starts each level from the menu, flies the
// knife with a KnifePilot and answers the level's end as a player would, by a choice drawn
// from the run's seed: the extra-life offer (watch or decline), the prize wheel's extra
// throw (watch or go on), the win screen (double-cash
// video, plain claim or the meter), the chest page (every key spent) and the next-level or
// retry button. Prints a line per level and the totals; a level's "coins" are what entered
// the balance from the end of the previous level to the end of this one, so the lines add
// up to the balance's growth over the run.
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/autoplay/KnifePilot.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace app::autoplay {

class CoursePlayer : public Autoplayer {
 public:
  void Begin(GameHost& host, int levels, JsonLines& out) override;
  bool Frame(GameHost& host, JsonLines& out, std::string& error) override;

  // A level that has neither ended nor progressed for this long (game time) is a fail.
  float levelTimeLimit = 120;
  // Share of offers the player takes (extra life, double cash).
  float videoAcceptShare = 0.5f;

 private:
  enum class Phase { WaitMenu, WaitPlay, Play, Offer, Won, Collect, Chests, Failed, Leave, Done };
  void Tap(GameHost& host, bool down);
  // Taps the centre of the active UI element named `name`; false when there is none.
  bool Click(GameHost& host, const char* name);
  // `cause` says why a lost level ended ("death", "timeout").
  void EndLevel(JsonLines& out, bool win, const char* cause = "death");
  void NextLevel();
  void PrintTotals(JsonLines& out);
  void Enter(Phase p);
  bool Stuck(const char* what, std::string& error);
  bool MenuStuck(std::string& error);
  bool Showing(GameHost& host, const char* name);
  // The active object named "Knife", as GameObject::Find gives it.
  engine::GameObject* Knife();

  KnifePilot pilot_{1};
  engine::Rng choice_{1};
  Phase phase_ = Phase::WaitMenu;
  int levels_ = 0, level_ = 0;
  int wins_ = 0, cuts_ = 0, levelCuts_ = 0;
  // The frame of the last checkpoint: its bonus comes as a custom score, yet is no cut.
  int64_t checkpointFrame_ = -1;
  long long coins_ = 0;
  int balanceMark_ = 0;
  // The balance the count-up must reach, taken when the coins start flying (-1: not yet,
  // -2: checked).
  long long collectionGoal_ = -1;
  int coinMismatches_ = 0;
  int menuTaps_ = 0;
  long long frames_ = 0, levelFrames_ = 0;
  double simSeconds_ = 0, levelSeconds_ = 0, phaseSeconds_ = 0;
  float startZ_ = 0;  // the knife's z when the level's play began
  float endZ_ = 0;    // and when the run was lost
  bool fingerDown_ = false;
  engine::Vector2 fingerAt_{};
  bool won_ = false, failed_ = false, offered_ = false;
  // What the level being played is: its index, world, course pieces and bonus flag.
  struct Played {
    int level = 0, world = 0, pieces = 0;
    bool bonus = false;
  } played_;
  std::vector<double> levelSecondsAll_;
  double startingSeconds_ = 0;
  bool answered_ = false, takeVideo_ = false, reload_ = false;
  // The wheel's extra-throw offer: asked once a level; when the panel was first seen (-1:
  // not showing).
  bool wheelAsked_ = false;
  double wheelSeen_ = -1;
  std::set<std::string> opened_;
  engine::Ref<engine::GameObject> knife_;
  engine::Subscription events_;
  std::chrono::steady_clock::time_point wallStart_;
};

std::unique_ptr<Autoplayer> CreateCoursePlayer();

}  // namespace app::autoplay
