#pragma once
// What tells the worlds apart: palette, sky and scenery colours. Rules are the same in
// every world; only the look changes.
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace content::world {

struct WorldStyle {
  std::string name;
  engine::Color wood;    // safe planks
  engine::Color accent;  // checkpoint flag, finish arch
  int targetColors = 0;  // first warm colour of the targets
  engine::Color skyTop, skyBottom, fog;
  engine::Color ground;        // the scenery's floor far below the course
  engine::Color propA, propB;  // scenery pieces
};

// The four worlds in world order: kitchen, garden, workshop, winter.
const std::vector<WorldStyle>& Worlds();
// The bonus world's stage.
const WorldStyle& BonusStyle();
// The style of world `index` (wrapping), or the bonus style when `bonus`.
const WorldStyle& StyleFor(int index, bool bonus);

}  // namespace content::world
