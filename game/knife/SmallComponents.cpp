/*
 * Holds small, independent course behaviours driven by physics steps, triggers or a global event.
 * Only the burning blade keeps state between calls: its cold material and whether it has started.
 */
#include "game/knife/SmallComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/knife/IConveyable.h"

void KnifeObstacleMover::FixedUpdate() {
  if (!target) return;
  transform().SetPosition(target->position());
  transform().SetRotation(target->rotation());
}

void KnifeOffKinematicInBonus::OnTriggerEnter(engine::Collider& other) {
  // Climbs from the collider to the nearest object with a conveyable component. The search ends at
  // that first one, even when it is not the player, so parents further up are not tried.
  for (engine::Transform* t = &other.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* conv = dynamic_cast<IConveyable*>(c.get());
      if (!conv) continue;
      engine::Transform* mt = conv->GetMyTransform();
      if (mt && mt->gameObject().CompareTag("Player"))
        if (auto* body = mt->gameObject().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
      return;
    }
  }
}

void BurningKnifeHandler::Start() {
  // The blade's current material is saved before subscribing, so switching the streak off can
  // restore it.
  if (myBlade) bladeCold = myBlade->sharedMaterial();
  started_ = true;
  Subscribe();
}

void BurningKnifeHandler::OnEnable() {
  // An enable that comes before Start is skipped, as Start subscribes itself once the cold
  // material is known; later enables subscribe here.
  if (started_) Subscribe();
}

void BurningKnifeHandler::Subscribe() {
  auto* g = DataSystem::GlobalEventHolder::_aInstance();
  if (g && g->OnMaxMultiplierReached)
    Listen(g->OnMaxMultiplierReached->OnRaiseBool, [this](bool v) { OnMaxMultiplier(v); });
}

void BurningKnifeHandler::OnMaxMultiplier(bool on) {
  if (myBlade) myBlade->SetSharedMaterial(on ? bladeHot : bladeCold);
  if (burningEmmission) {
    if (on) burningEmmission->Play();
    else burningEmmission->Stop();
  }
}

void MapKnifeLerper::Start() { engine::Time::SetTimeScale(1); }

// At 50 physics steps a second this makes 37.5 degrees a second.
void rotateCoin::FixedUpdate() { transform().Rotate(engine::Vector3::up(), 0.75f, false); }
