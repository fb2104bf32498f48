#pragma once
// The finish every course ends with: ten prize slabs (equipped by PrizeSlabsMaker: four
// runs with their "2X"... labels, the 50X jackpot, cool-to-hot materials) and a catcher
// behind the last slab. Sticking into a slab or flying into the catcher wins the level.
namespace engine {
class GameObject;
}

namespace content::world {

inline constexpr int kSlabCount = 10;
inline constexpr float kSlabLength = 1.4f;
// The multipliers of the runs, low to high.
inline constexpr int kMultipliers[] = {2, 3, 5, 10};

engine::GameObject* BuildFinishPiece();

}  // namespace content::world
