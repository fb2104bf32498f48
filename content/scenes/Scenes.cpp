/*
 * Registers the ad and red-packet prefabs first, then gives the scene manager a builder function
 * for each build index from 0 to 3.
 */
#include "content/scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes() {
  scenes::RegisterAdPrefabs();
  scenes::RegisterRedPacketPrefabs();
  auto& sm = engine::SceneManager::Instance();
  sm.Register(0, "Loading", scenes::BuildLoadingScene);
  sm.Register(1, "Game", scenes::BuildGameScene);
  sm.Register(2, "Map", scenes::BuildMapScene);
  sm.Register(3, "LoadTest", scenes::BuildLoadTestScene);
}

}  // namespace content
