/*
 * Requests scene 1 in additive mode, which unloads nothing already open.
 */
#include "game/flow/SceneLoader.h"

#include "engine/core/SceneManager.h"

void SceneLoader::Awake() { engine::SceneManager::LoadScene(1, engine::LoadSceneMode::Additive); }
