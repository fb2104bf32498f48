#include "game/knife/KnifeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"

void KnifeTarget::Start() {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnItargetableRaise)
    g->OnItargetableRaise->RaiseITargetable(this);
  myCollider = GetComponent<engine::Collider>();
  pWorker = GetComponentInChildren<engine::ParticleSystem>();
}

void KnifeTarget::Hit() {
  if (used) return;
  if (bonusLevelActive && bonusLevelActive->MyValue() && multiplier) multiplier->SetMyValue(customScore);
  const engine::Vector3 pos = transform().position();
  auto* g = DataSystem::GlobalEventHolder::_aInstance();
  if (diamond) {
    if (g && g->OnTargetCutCustomScore) g->OnTargetCutCustomScore->RaiseIntVector3(diamondScoree, pos);
  } else if (g) {
    if (g->OnTargetCut) g->OnTargetCut->RaiseITargetable(this);
    if (g->OnTargetCutPositionMultiplierScenario) g->OnTargetCutPositionMultiplierScenario->RaiseVector3(pos);
  }
  if (pWorker) {
    // The effect outlives the target, which gives way to its pieces.
    pWorker->transform().SetParent(nullptr, true);
    pWorker->Emit(10);
    engine::Destroy(&pWorker->gameObject(), pWorker->lifetime + 0.5f);
    pWorker = nullptr;
  }
  OnCut.Invoke();
  if (!cutBySeparation && myCollider) {
    engine::Destroy(myCollider);
    myCollider = nullptr;
  }
  used = true;
}
