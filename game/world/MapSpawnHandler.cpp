/*
 * Works out a starting holder and a variant from the saved level and world, then instantiates one
 * slab per step and keeps the objects in currentWorlds. Listeners of OnMapSpawned are called once,
 * after the last step.
 */
#include "game/world/MapSpawnHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"

void MapSpawnHandler::Start() {
  if (!playerLevel || !worldChangeInterval || worldChangeInterval->MyValue() <= 0 || !currentWorld ||
      allMaps.empty()) {
    engine::Debug::LogError("MapSpawnHandler on " + gameObject().name() +
                            ": needs playerLevel, currentWorld, a positive worldChangeInterval and allMaps");
    return;
  }
  const int W = std::max(playerLevel->MyValue(), 0) / worldChangeInterval->MyValue();
  if (worldLevel) worldLevel->SetText(std::to_string(W));
  const int holders = static_cast<int>(allMaps.size());
  int k = currentWorld->MyValue() % holders;
  // The remainder of a negative world is negative too: -1 with 4 holders becomes 3.
  if (k < 0) k += holders;
  // With 4 holders, level 35 and an interval of 5, W is 7 and the variant 7 % 3 = 1. A single
  // holder would make the divisor zero, so it uses W directly.
  const int v = holders == 1 ? W : W % (holders - 1);
  for (int i = 0; i < pilonsToSpawn; ++i) {
    const auto& slabs = allMaps[static_cast<size_t>(k)].mapSlab;
    if (slabs.empty()) {
      engine::Debug::LogError("MapSpawnHandler: holder " + allMaps[static_cast<size_t>(k)].Name +
                              " has no slabs");
    } else {
      // A world with fewer variants repeats its last one.
      const engine::Prefab* slab =
          slabs[static_cast<size_t>(std::min(v, static_cast<int>(slabs.size()) - 1))];
      const engine::Vector3 at{0, yHeightOffset * static_cast<float>(i),
                               zDistancetOffset * static_cast<float>(i)};
      if (engine::GameObject* go = engine::Instantiate(*slab, at, engine::Quaternion::identity()))
        currentWorlds.push_back(go);
    }
    // Wraps past the last holder: 3 holders starting at 2 give 2, 0, 1.
    k = k + 1 >= holders ? 0 : k + 1;
  }
  OnMapSpawned.Invoke();
}
