// The game scene's run flow as the editor wires it between the managers: a won level
// advances the player level, and every save request writes the save document.
#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/DataCenter.h"
#include "game/flow/GameManager.h"

namespace content::scenes {

namespace {

// Finds the scene's one T, or logs which wiring could not be made.
template <class T>
T* Required(const char* what) {
  T* found = engine::FindObjectOfType<T>(true);
  if (!found) engine::Debug::LogError(std::string("RunFlow: the game scene has no ") + what);
  return found;
}

}  // namespace

void WireRunFlow() {
  if (auto* gm = Required<QuilloManagers::GameManager>("GameManager"))
    Listen(&gm->gameObject(), "OnGameSuccess")
        ->OnRaiseEmpty.AddPersistent(gm, &QuilloManagers::GameManager::PlayerLevelControll);
  if (auto* dc = Required<DataSystem::DataCenter>("DataCenter"))
    Listen(&dc->gameObject(), "OnTriggerSave")
        ->OnRaiseEmpty.AddPersistent(dc, &DataSystem::DataCenter::SaveUsingSaveDataHolder);
}

}  // namespace content::scenes
