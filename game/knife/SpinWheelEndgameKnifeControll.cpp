/*
 * Runs the end-of-level throw at the wheel. A knife entering the trigger is stopped and handed to
 * Catch, which starts two coroutines: CameraWait arms the tap once the camera has arrived, and
 * Hold eases the knife to the hold point, then flies it and parents it to the wheel. They share
 * knifeAwaits: true means held, and Throw sets it false to release the knife. An extra throw
 * leaves the stuck model in place and sends the player through Catch again.
 */
#include "game/knife/SpinWheelEndgameKnifeControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/data/BoolValue.h"
#include "game/knife/KnifeStopper.h"
#include "game/knife/PlayerWeaponChanger.h"

namespace {
bool On(DataSystem::BoolValue* v) { return v && v->MyValue(); }
// Hold calls this every frame, so SetActive is reached only when the state really changes.
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void SpinWheelEndgameKnifeControll::OnEnable() {
  if (!knifeHoldPoint || !wheel)
    engine::Debug::LogError(gameObject().name() +
                            ": SpinWheelEndgameKnifeControll needs knifeHoldPoint and wheel");
  touch.Enable();
  mouse.Enable();
  player = engine::FindObjectOfType<PlayerWeaponChanger>();
  if (knifeHoldPoint) knifeHOldPointStartPos = knifeHoldPoint->position();
}

void SpinWheelEndgameKnifeControll::OnDisable() {
  Disarm();
  touch.Disable();
  mouse.Disable();
}

void SpinWheelEndgameKnifeControll::OnTriggerEnter(engine::Collider& other) {
  if (knifeAwaits) return;
  KnifeStopper* stopper = other.GetComponentInParent<KnifeStopper>();
  if (!stopper) return;
  OnKnifeEnteredTheEnd.Invoke();
  // Has to be true before Catch, because Hold would otherwise skip its holding loop and go
  // straight to flight.
  knifeAwaits = true;
  // Comes before the body is made kinematic, since KnifeMover::Stop, reached from here, makes it
  // dynamic again.
  stopper->TotalStop();
  if (auto* body = stopper->GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  Catch(stopper->gameObject());
}

void SpinWheelEndgameKnifeControll::Catch(engine::GameObject& knife) {
  StartCoroutine(CameraWait());
  StartCoroutine(Hold(engine::Ref<engine::GameObject>(&knife)));
}

engine::Routine SpinWheelEndgameKnifeControll::CameraWait() {
  Show(tapToThrow, true);
  while (true) {
    engine::Camera* cam = engine::Camera::main();
    // With no end camera or no main camera there is nothing to wait for, and the tap is armed at
    // once.
    if (!cmv_EndCam || !cam) break;
    if ((cam->transform().position() - cmv_EndCam->position()).magnitude() <= cameraArrivedDistance) break;
    co_await engine::NextFrame{};
  }
  // Clears subscriptions left from an earlier hold, so one tap calls Throw once.
  Disarm();
  armed_ = true;
  touchSub_ = touch.started.Subscribe([this](const engine::InputAction::CallbackContext&) { Throw(); });
  mouseSub_ = mouse.performed.Subscribe([this](const engine::InputAction::CallbackContext&) { Throw(); });
}

void SpinWheelEndgameKnifeControll::Throw() {
  // Only the first tap of a hold throws; touch and mouse firing together still give one
  // OnKnifeThrown.
  if (knifeAwaits) OnKnifeThrown.Invoke();
  knifeAwaits = false;
}

void SpinWheelEndgameKnifeControll::Disarm() {
  armed_ = false;
  touchSub_.Reset();
  mouseSub_.Reset();
}

engine::Routine SpinWheelEndgameKnifeControll::Hold(engine::Ref<engine::GameObject> knife) {
  while (knifeAwaits) {
    // The knife may be destroyed between frames, so the reference is tested again after each wait.
    if (!knife) co_return;
    Show(tapToThrow, true);
    if (knifeHoldPoint) {
      engine::Transform& t = knife->transform();
      // The share of the gap closed this frame: about 0.07 at 60 frames a second, capped at 1 so
      // that a frame of 0.25 s or longer lands on the hold point without overshooting.
      const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * 4);
      // Turns the hold point's up axis a quarter turn about the x axis: an up of (0, 1, 0) makes
      // the knife's up (0, 0, 1).
      const engine::Vector3 up =
          engine::Vector3::Cross(engine::Vector3::right(), knifeHoldPoint->up()).normalized();
      t.SetUp(engine::Vector3::Lerp(t.up(), up, k).normalized());
      t.SetPosition(engine::Vector3::Lerp(t.position(), knifeHoldPoint->position(), k));
    }
    co_await engine::NextFrame{};
  }
  // Thrown: straight ahead until the run ends (its contact with the wheel) or a new hold.
  while (!knifeAwaits && !On(gameOver)) {
    if (!knife) co_return;
    Show(tapToThrow, false);
    knife->transform().Translate(engine::Vector3::forward() * (engine::Time::deltaTime() * knifeFlightSpeed));
    co_await engine::NextFrame{};
  }
  // Parenting with the world pose kept lets the knife turn with the wheel from where it struck.
  if (knife && wheel) knife->transform().SetParent(wheel, true);
  Disarm();
}

void SpinWheelEndgameKnifeControll::OnExtraThrowPlayed() {
  OnKnifeEnteredTheEnd.Invoke();
  if (!player) player = engine::FindObjectOfType<PlayerWeaponChanger>();
  if (!player) return;
  engine::Transform& p = player->transform();
  // The weapon model is what stays in the wheel; the knife's own colliders are not a
  // model and fly again with the copy.
  engine::GameObject* model = player->weapon       ? player->weapon.get()
                              : p.childCount() > 0 ? &p.GetChild(0)->gameObject()
                                                   : nullptr;
  if (model) {
    engine::Transform* stuck = &model->transform();
    engine::Transform* holder = stuck->parent() ? stuck->parent() : &p;
    // The copy is made while the stuck model is still in its holder, so it takes over the same
    // parent, pose and scale. The weapon reference then moves to the copy, which is the one that
    // flies next.
    if (engine::GameObject* copy = engine::Instantiate(model, stuck->position(), stuck->rotation(), holder)) {
      copy->SetName("reinstantiatedknife");
      copy->transform().SetLocalScale(stuck->localScale());
      if (player->weapon.get() == model) player->weapon = engine::Ref<engine::GameObject>(copy);
    }
    // The old model goes to the player's current parent, the wheel after a finished throw, before
    // the player itself is detached.
    stuck->SetParent(p.parent(), true);
    p.SetParent(nullptr, true);
  }
  if (knifeHoldPoint) p.SetPosition(knifeHoldPoint->position());
  // Cleared before Catch because Hold's flight loop ends as soon as gameOver is set.
  if (gameOver) gameOver->SetMyValue(false);
  knifeAwaits = true;
  Catch(player->gameObject());
}
