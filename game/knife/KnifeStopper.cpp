/*
 * Turns input into Go and Stop calls on the stoppable components of its own object. Start runs a
 * coroutine that collects them, enables input, has the model placed and only then subscribes to
 * taps. TotalStop stops the parts and drops the subscriptions, so later taps do nothing until
 * OnGameReadyToStartReadTouches runs again.
 */
#include "game/knife/KnifeStopper.h"

#include "engine/core/GameObject.h"
#include "game/data/BoolValue.h"
#include "game/knife/PlayerWeaponChanger.h"

void KnifeStopper::Start() { StartCoroutine(StartUp()); }

engine::Routine KnifeStopper::StartUp() {
  knifeStoppables.clear();
  for (const auto& c : gameObject().components())
    if (auto* s = dynamic_cast<IStoppable*>(c.get())) knifeStoppables.push_back(s);
  touch.Enable();
  mouseDown.Enable();
  co_await engine::WaitForSeconds{0.1f};
  if (auto* changer = GetComponent<PlayerWeaponChanger>()) changer->SetPlayerWeapon();
  co_await engine::WaitForSeconds{0.3f};
  OnGameReadyToStartReadTouches();
}

void KnifeStopper::OnDisable() {
  if (touchesSubscribed) Detach();
  touch.Disable();
  mouseDown.Disable();
}

void KnifeStopper::Detach() {
  // A token of 0 means not subscribed, which makes repeated calls harmless.
  if (touchToken) touch.started.Remove(touchToken);
  if (mouseToken) mouseDown.performed.Remove(mouseToken);
  touchToken = mouseToken = 0;
}

void KnifeStopper::StopKnife() {
  for (IStoppable* s : knifeStoppables) s->Stop();
}

void KnifeStopper::MoveKnife() {
  for (IStoppable* s : knifeStoppables) s->Go();
}

void KnifeStopper::InitialKick() {
  if (readyTOGO) MoveKnife();
}

void KnifeStopper::TotalStop() {
  StopKnife();
  Detach();
}

void KnifeStopper::OnGameReadyToStartReadTouches() {
  // Dropping earlier subscriptions first keeps one tap from moving the knife twice.
  Detach();
  touchToken = touch.started.Add([this](const auto&) { TouchActionPerformed(); });
  mouseToken = mouseDown.performed.Add([this](const auto&) { MouseActionPerformed(); });
  touchesSubscribed = true;
  readyTOGO = true;
}

void KnifeStopper::TouchActionPerformed() {
  // An unwired GameOver counts as not over, but an unwired GameStart blocks every tap.
  if ((!GameOver || !GameOver->MyValue()) && GameStart && GameStart->MyValue()) MoveKnife();
}

void KnifeStopper::MouseActionPerformed() { TouchActionPerformed(); }
