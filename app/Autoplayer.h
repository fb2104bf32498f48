#pragma once
// The built-in player behind --autoplay N. The runner calls Begin once, then Frame after
// every frame until it returns false; the player prints one line per level
//   {"level": L, "result": "win"|"fail", "cuts": C, "coins": B, "seconds": S, "frames": F}
// and a last line {"autoplay": {...totals}}.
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
