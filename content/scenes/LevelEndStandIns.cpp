// Stand-ins for the level-end screens while they are not in the scene: the run's end sets
// the game state the win and fail screens set; an extra-life offer that no offer screen can
// show is declined, so the run fails cleanly instead of leaving a dead knife in PLAY; and a
// picked-up key, which the key bar would fly into its slot, disappears (its burst plays on).
// Each steps aside by itself once the scene holds the screen it stands in for.
#include <string>

#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/GlobalDate.h"

namespace content::scenes {

namespace {

// Screen objects are named after their component's class, shown or not.
bool SceneHas(const char* name) {
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == name) return true;
  return false;
}

void SetState(GlobalDate::GameState state, const char* screen) {
  if (!SceneHas(screen)) GlobalDate::gameState = state;
}

void DeclineUnansweredOffer() {
  if (SceneHas("ExtraLifeHandler")) return;
  engine::Debug::Log("ExtraLife: no offer screen in this scene; the offer is declined");
  if (auto* failed = Event("OnGameFailed")) failed->RaiseEmpty();
  if (auto* declined = Event("OnExtraLifeDeclined")) declined->RaiseEmpty();
}

void HidePickedUpKey(engine::Transform* key) {
  if (!key || SceneHas("KeyUIHolder")) return;
  for (engine::MeshRenderer* r : key->gameObject().GetComponentsInChildren<engine::MeshRenderer>())
    r->SetEnabled(false);
}

}  // namespace

void BuildLevelEndStandIns() {
  engine::GameObject* go = engine::GameObject::Create("LevelEndStandIns");
  Listen(go, "OnGameSuccess")->OnRaiseEmpty.AddPersistent([] {
    SetState(GlobalDate::GameState::SUCCESS, "BonusLevelWInScreenChecker");
  });
  Listen(go, "OnGameFailed")->OnRaiseEmpty.AddPersistent([] {
    SetState(GlobalDate::GameState::FAIL, "BonusLevelWInScreenChecker");
  });
  Listen(go, "OnExtraLifeRequest")->OnRaiseEmpty.AddPersistent(DeclineUnansweredOffer);
  Listen(go, "OnKeyPickedUpGlobal")->OnRaiseTransform.AddPersistent(HidePickedUpKey);
}

}  // namespace content::scenes
