/*
 * Turns finger movement into pitch and yaw steps that are smoothed from one event to the next. The
 * subscription exists from Start, but events are dropped until TurnOn sets onOff. All turning
 * happens inside the event handler, so no event means no rotation.
 */
#include "game/world/RotateMe2Axis.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

void RotateMe2Axis::Start() {
  started_ = true;
  Listen(engine::Input::Instance().onFingerUpdate, [this](const engine::Finger& f) { OnFingerUpdate(f); });
}

void RotateMe2Axis::OnEnable() {
  // Disabling drops the subscription; an enable after the start takes it up again.
  if (started_)
    Listen(engine::Input::Instance().onFingerUpdate, [this](const engine::Finger& f) { OnFingerUpdate(f); });
}

void RotateMe2Axis::OnFingerUpdate(const engine::Finger& finger) {
  if (!onOff) return;
  if (DualJoystic && !(finger.screenPosition.x > static_cast<float>(engine::Screen::width() / 2))) return;
  const float dx = finger.scaledDelta.x, dy = finger.scaledDelta.y;
  // Enforces the range at the point of use, since the public field can hold any value.
  const float sensitivity = engine::Mathf::Clamp(rotationSensitivity, 0.0f, 5.0f);
  const float t = engine::Time::deltaTime() * rotationSmooth;
  // xRot is the step added per event, not an angle. From 0, with sensitivity 1, dy 10 and a 0.02 s
  // frame at smoothing 5, it becomes -1.
  xRot = engine::Mathf::Lerp(xRot, (invertAxis ? 1.0f : -1.0f) * sensitivity * dy, t);
  yRot = engine::Mathf::Lerp(yRot, sensitivity * dx, t);
  const engine::Vector3 e = transform().eulerAngles();
  // Roll is forced to 0 so that combined pitch and yaw cannot tilt the object sideways.
  transform().SetEulerAngles({e.x + xRot, e.y + yRot, 0});
}
