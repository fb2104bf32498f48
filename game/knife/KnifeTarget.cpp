/*
 * Handles one target's life: Start announces it through the global event holder and caches its
 * components, and Hit reports the cut, plays the effects and marks it used. Later hits return at
 * once.
 */
#include "game/knife/KnifeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/presentation/ParticleWorker.h"
#include "game/presentation/PlaySound.h"
#include "game/presentation/PlaySoundClip.h"

void KnifeTarget::Start() {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnItargetableRaise)
    g->OnItargetableRaise->RaiseITargetable(this);
  myCollider = GetComponent<engine::Collider>();
  pWorker = GetComponentInChildren<ParticleWorker>();
  psc = GetComponent<PlaySoundClip>();
}

void KnifeTarget::Hit() {
  if (used) return;
  // The multiplier is written before the cut events are raised, so their listeners already see
  // this target's value.
  if (bonusLevelActive && bonusLevelActive->MyValue() && multiplier) multiplier->SetMyValue(customScore);
  const engine::Vector3 pos = transform().position();
  auto* g = DataSystem::GlobalEventHolder::_aInstance();
  // A diamond raises only the custom score event, with its own amount, in place of the two
  // ordinary cut events.
  if (diamond) {
    if (g && g->OnTargetCutCustomScore) g->OnTargetCutCustomScore->RaiseIntVector3(diamondScoree, pos);
  } else if (g) {
    if (g->OnTargetCut) g->OnTargetCut->RaiseITargetable(this);
    if (g->OnTargetCutPositionMultiplierScenario) g->OnTargetCutPositionMultiplierScenario->RaiseVector3(pos);
  }
  if (pWorker) pWorker->PlayParticle();
  OnCut.Invoke();
  // Removing the collider ends further contacts; targets cut by separation keep theirs.
  if (!cutBySeparation && myCollider) {
    engine::Destroy(myCollider);
    myCollider = nullptr;
  }
  used = true;
  defaultEventcall.Invoke();
  if (UseNewSound) {
    if (PlaySound* ps = MyPlaySound()) {
      if (playDefault)
        ps->PlayDefault();
      else
        ps->PlayRandom();
    }
  } else if (psc) {
    psc->PlaySound();
  }
}
