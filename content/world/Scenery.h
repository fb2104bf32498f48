#pragma once
// The background slabs MapSpawnHandler lays out: a wide floor far below the course with
// the world's props along both sides (kitchen jars and counters, garden trees, workshop
// crates and girders, winter pines and snow). Variants differ in layout. No colliders:
// scenery is only seen.
#include "content/world/WorldStyle.h"

namespace engine {
class GameObject;
}

namespace content::world {

inline constexpr float kSceneryLength = 140;

engine::GameObject* BuildScenery(const WorldStyle& style, int variant);

}  // namespace content::world
