/*
 * Takes a pooled effect, places it at this object and emits a burst, looking the pool up once if
 * none was handed over.
 */
#include "game/presentation/ParticleWorker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

void ParticleWorker::PlayParticle() {
  if (!pooler) pooler = engine::FindObjectOfType<GameLogic::IPooler>();
  engine::GameObject* copy = pooler ? pooler->GetObjectFromPool(selectedid) : nullptr;
  if (!copy) {
    // Warns once per component, so repeated bursts without a pool do not flood the log.
    if (!warned)
      engine::Debug::LogWarning("ParticleWorker (" + gameObject().name() + "): no pooled effect to play");
    warned = true;
    return;
  }
  copy->SetActive(true);
  copy->transform().SetRotation(transform().rotation());
  copy->transform().SetPosition(transform().position());
  if (auto* ps = copy->GetComponentInChildren<engine::ParticleSystem>()) ps->Emit(kBurst);
}
