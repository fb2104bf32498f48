#pragma once
// The prize-wheel ending: a knife entering the end trigger is caught and held in front of
// the turning wheel; once the main camera has reached the end camera a tap throws it
// straight ahead, and it sticks in the wheel (turning with it) as soon as its own contact
// ends the run. An extra-throw reward hands the player a fresh knife to throw again.
//
// Editor wiring: cmv_EndCam (the end camera's pose), tapToThrow, knifeHoldPoint, wheel,
// gameOver; OnExtraThrowPlayed answers the ads manager's extra-throw event.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace DataSystem {
class BoolValue;
}
class PlayerWeaponChanger;

class SpinWheelEndgameKnifeControll : public engine::Component {
 public:
  engine::ResponseList<> OnKnifeEnteredTheEnd;
  engine::ResponseList<> OnKnifeThrown;
  engine::Transform* cmv_EndCam = nullptr;
  engine::GameObject* tapToThrow = nullptr;
  engine::InputAction touch{engine::InputAction::Binding::TouchPress, "touch"};
  engine::InputAction mouse{engine::InputAction::Binding::MouseButton, "mouse"};
  engine::Transform* knifeHoldPoint = nullptr;
  engine::Transform* wheel = nullptr;
  DataSystem::BoolValue* gameOver = nullptr;
  engine::Vector3 knifeHOldPointStartPos{};
  float knifeFlightSpeed = 10;
  bool knifeAwaits = false;
  PlayerWeaponChanger* player = nullptr;
  // How close the main camera must come to the end camera for the throw to arm.
  float cameraArrivedDistance = 0.05f;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnExtraThrowPlayed();
  bool ThrowArmed() const { return armed_; }

 private:
  void Catch(engine::GameObject& knife);
  engine::Routine CameraWait();
  engine::Routine Hold(engine::Ref<engine::GameObject> knife);
  void Throw();
  void Disarm();
  bool armed_ = false;
  engine::Subscription touchSub_, mouseSub_;
};
