#pragma once
// Restarts the game from its loading scene, replacing every loaded scene.
#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"

class SceneHandler_Scriptable : public engine::Asset {
 public:
  void RestartLevel() { engine::SceneManager::LoadScene(0); }
};
