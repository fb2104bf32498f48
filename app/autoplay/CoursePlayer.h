#pragma once
// The built-in player behind --autoplay N: starts each level from the menu, flies the
// knife with a KnifePilot, records the result when the level is won or lost, and moves on
// through the game's own restart. Prints a line per level and the totals.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/autoplay/KnifePilot.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vector.h"

namespace app::autoplay {

class CoursePlayer : public Autoplayer {
 public:
  void Begin(GameHost& host, int levels, JsonLines& out) override;
  bool Frame(GameHost& host, JsonLines& out, std::string& error) override;

  // A level that has neither ended nor progressed for this long (game time) is a fail.
  float levelTimeLimit = 120;

 private:
  enum class Phase { WaitMenu, WaitPlay, Play, Ended, Done };
  // A finger down (at `at_`, the screen's centre unless an answer set it) or up.
  void Tap(GameHost& host, bool down);
  // Taps the answer of an offer standing in the way of the run; false when none is up.
  bool AnswerOffer(GameHost& host);
  // `cause` says why a lost level ended ("death", "timeout").
  void EndLevel(JsonLines& out, bool win, const char* cause);
  void NextLevel(GameHost& host);
  void PrintTotals(JsonLines& out);

  KnifePilot pilot_{1};
  Phase phase_ = Phase::WaitMenu;
  int levels_ = 0, level_ = 0;
  int wins_ = 0, cuts_ = 0, levelCuts_ = 0;
  // The frame of the last checkpoint: its bonus comes as a custom score, yet is no cut.
  int64_t checkpointFrame_ = -1;
  long long coins_ = 0;
  long long frames_ = 0, levelFrames_ = 0;
  double startingSeconds_ = 0;
  double simSeconds_ = 0, levelSeconds_ = 0, phaseSeconds_ = 0;
  // What the level being played is: its index, world, course pieces and bonus flag.
  struct Played {
    int level = 0, world = 0, pieces = 0;
    bool bonus = false;
  } played_;
  std::vector<double> levelSecondsAll_;
  float startZ_ = 0;  // the knife's z when the level's play began
  bool fingerDown_ = false;
  engine::Vector2 at_{540, 960}, lastAt_{540, 960};
  bool won_ = false, failed_ = false;
  engine::Subscription events_;
  std::chrono::steady_clock::time_point wallStart_;
};

std::unique_ptr<Autoplayer> CreateCoursePlayer();

}  // namespace app::autoplay
