#pragma once
// A key on the course, picked up once by the knife: it joins the player's keys and flies
// to the key counter.
//
// Editor wiring: OnKeyPickedUpGlobal, currencyKeys, OnKeyPickedUp, key, playerLevel,
// lastLevelKeyPickedUp, keyPickup.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace DataSystem {
class GameEvent;
class IntValue;
}  // namespace DataSystem

class KeyPickupHandler : public engine::Component {
 public:
  DataSystem::GameEvent* OnKeyPickedUpGlobal = nullptr;
  DataSystem::IntValue* currencyKeys = nullptr;
  engine::ResponseList<> OnKeyPickedUp;
  engine::GameObject* key = nullptr;
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::IntValue* lastLevelKeyPickedUp = nullptr;
  engine::ParticleSystem* keyPickup = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
  bool Used() const { return used; }

 private:
  bool used = false;
};
