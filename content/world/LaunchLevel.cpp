/*
 * Writes a requested start level into the player's level and saves it before deriving the piece
 * seed, so the seed already reflects the new level.
 */
#include "content/world/LaunchLevel.h"

#include "content/LaunchSettings.h"
#include "content/Wiring.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/data/DataCenter.h"

namespace content::world {

void LaunchLevel::Awake() {
  auto* level = Int("PlayerLevel");
  if (!level) return;
  if (LaunchSettings::startLevel) {
    level->SetMyValue(*LaunchSettings::startLevel);
    // Cleared so that a later Awake keeps the player's own progress.
    LaunchSettings::startLevel.reset();
    if (auto* dc = engine::FindObjectOfType<DataSystem::DataCenter>()) dc->SaveUsingSaveDataHolder();
    engine::PlayerPrefs::Save();
  }
  // Run seed 2 at level 3 gives 2 * 7919 + 3 = 15841.
  if (auto* seed = Int("LevelSeed"))
    seed->SetMyValue(
        static_cast<int32_t>(engine::Random::seed() * 7919u + static_cast<uint32_t>(level->MyValue())));
}

}  // namespace content::world
