#pragma once
// The level world in the game scene: the course generator (a member of the initialisation
// chain between the A/B manager and the pre-start canvas), the start plank, the void under
// the course, the scenery, the effect pool, the in-run progress bar, and on the menu the
// world bar and the level or challenge label. With the test course the hand-built course
// is placed by a LevleLoader instead and no generator is made.
class LevelGeneration;

namespace content::scenes {

// Call after the data center and the menu are built. Null with the test course.
LevelGeneration* BuildLevelWorld();

}  // namespace content::scenes
