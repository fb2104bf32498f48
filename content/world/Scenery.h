#pragma once
// The background slabs MapSpawnHandler lays out: a wide floor far below the course with
// the world's props along both sides (kitchen jars and counters, garden trees, workshop
// crates and girders, winter pines and snow). Variants differ in layout. Props appear as
// the knife's activation volume reaches them; nothing of the scenery is solid.
#include "content/world/WorldStyle.h"

namespace engine {
class GameObject;
}

namespace content::world {

inline constexpr float kSceneryLength = 140;
// Scenery props and the volume that shows them meet only each other.
inline constexpr int kSceneryLayer = 11;
inline constexpr int kActivatorLayer = 10;

// The layers' names and collision matrix; idempotent.
void SetUpSceneryLayers();

engine::GameObject* BuildScenery(const WorldStyle& style, int variant);

}  // namespace content::world
