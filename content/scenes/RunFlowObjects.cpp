// The game scene's run flow as the editor wires it between the managers: a won level
// advances the player level, and every save request writes the save document.
#include "content/scenes/Scenes.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/DataCenter.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/flow/GameManager.h"

namespace content::scenes {

namespace {

DataSystem::GameEventListeners* ListenOn(engine::GameObject& on, const char* event) {
  auto* l = on.AddComponent<DataSystem::GameEventListeners>();
  l->Event = engine::AssetDatabase::Instance().Get<DataSystem::GameEvent>(event);
  return l;
}

// Finds the scene's one T, or logs which wiring could not be made.
template <class T>
T* Required(const char* what) {
  T* found = engine::FindObjectOfType<T>(true);
  if (!found) engine::Debug::LogError(std::string("RunFlow: the game scene has no ") + what);
  return found;
}

}  // namespace

void WireRunFlow() {
  if (auto* gm = Required<QuilloManagers::GameManager>("GameManager")) {
    engine::Ref<QuilloManagers::GameManager> ref(gm);
    ListenOn(gm->gameObject(), "OnGameSuccess")->OnRaiseEmpty.AddPersistent([ref] {
      if (ref) ref->PlayerLevelControll();
    });
  }
  if (auto* dc = Required<DataSystem::DataCenter>("DataCenter")) {
    engine::Ref<DataSystem::DataCenter> ref(dc);
    ListenOn(dc->gameObject(), "OnTriggerSave")->OnRaiseEmpty.AddPersistent([ref] {
      if (ref) ref->SaveUsingSaveDataHolder();
    });
  }
}

}  // namespace content::scenes
