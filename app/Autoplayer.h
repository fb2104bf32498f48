#pragma once
// The built-in player behind --autoplay N. The runner calls Begin once, then Frame after
// every frame until it returns false; the player prints one line per level
//   {"level": L, "world": W, "pieces": P, "bonus": b, "result": "win"|"fail", "cuts": C,
//    "coins": B, "seconds": S, "frames": F}
// ("level" is the level index played) and a last line {"autoplay": {...totals}}, whose
// totals include the win rate and the median seconds of a level (overall and per ten).
#include <memory>
#include <string>

#include "app/JsonLines.h"

namespace app {

class GameHost;

class Autoplayer {
 public:
  virtual ~Autoplayer() = default;
  virtual void Begin(GameHost& host, int levels, JsonLines& out) = 0;
  // False once the player is done (it has printed the summary) or cannot go on; then
  // `error` says why when it failed.
  virtual bool Frame(GameHost& host, JsonLines& out, std::string& error) = 0;
};

// The game's player, or null when this build has none.
std::unique_ptr<Autoplayer> CreateBuiltInPlayer();

}  // namespace app
