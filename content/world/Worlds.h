#pragma once
// Registers the level world's assets: for each world its ten pieces, checkpoint and finish
// gate as prefabs ("Pieces/<World>/<Kind>") and its WorldHolder at
// "GameSettings/Worlds/EnemyWorlds/<World>"; the finish ("Pieces/Finish"); the bonus world
// ("GameSettings/Worlds/BonusWorld": an open stage whose spawner throws targets ahead of
// the knife); the challenge pieces ("Pieces/Special/..."); the scenery slabs
// ("Scenery/<World>/<v>", three variants per world); the world bar's cells ("UI/WorldCell/...").
#include <string>
#include <vector>

namespace content::world {

void RegisterWorlds();
// The world names, in world order, as LevelGeneration lists them.
std::vector<std::string> WorldNames();
inline constexpr int kSceneryVariants = 3;

}  // namespace content::world
