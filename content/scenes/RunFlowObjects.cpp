// The game scene's run flow as the editor wires it between the managers: a won level
// advances the player level, every save request writes the save document, and the
// publisher-ads manager answers the run's events (the success interstitial, the
// extra-life video request). The flow's editor-data holders sit beside them.
#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/ads/AddsManager.h"
#include "game/data/DataCenter.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/PlayReadyChecker.h"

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
  if (auto* gm = Required<QuilloManagers::GameManager>("GameManager")) {
    Listen(&gm->gameObject(), "OnGameSuccess")
        ->OnRaiseEmpty.AddPersistent(gm, &QuilloManagers::GameManager::PlayerLevelControll);
    auto* settings = gm->gameObject().AddComponent<GameSettings>();
    settings->StopOnCut = Bool("StopOnCut");
    settings->loadCustomLevels = Bool("LoadCustomLevels");
    settings->verticality = Bool("UseVerticality");
  }
  if (auto* pre = engine::GameObject::Find("PreStartCanvas"))
    pre->AddComponent<PlayReadyChecker>()->UIOpen = Bool("UIOpen");
  if (auto* dc = Required<DataSystem::DataCenter>("DataCenter"))
    Listen(&dc->gameObject(), "OnTriggerSave")
        ->OnRaiseEmpty.AddPersistent(dc, &DataSystem::DataCenter::SaveUsingSaveDataHolder);
  if (auto* ads = Required<QuilloManagers::AddsManager>("AddsManager")) {
    using QuilloManagers::AddsManager;
    engine::GameObject* on = &ads->gameObject();
    Listen(on, "OnGameSuccess")->OnRaiseEmpty.AddPersistent(ads, &AddsManager::OnGameSuccess);
    Listen(on, "OnGameFailed")->OnRaiseEmpty.AddPersistent(ads, &AddsManager::OnGameFailed);
    Listen(on, "OnCheckPointReached")->OnRaiseVector3.AddPersistent(ads, &AddsManager::OnCheckPointReached);
    Listen(on, "OnRewardedAddRequest")
        ->OnRaiseString.AddPersistent(ads, &AddsManager::ShowRewardedAdExtraLife);
  }
}

}  // namespace content::scenes
