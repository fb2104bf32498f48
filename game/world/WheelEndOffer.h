#pragma once
// The prize wheel's pause once the knife sticks: a moment later `panel` offers one extra
// throw for a rewarded video, and the way on. The level is won only when the player goes
// on, so the extra throw can still land (its segment multiplies on top of the first).
//
// A video that is not watched grants nothing and keeps the level as it stands. While the
// extra throw flies, the death volume behind the wheel (`missDeath`) is off and this
// object's own trigger catches a miss instead: a throw bought with a video never loses
// the level already won.
//
// Editor wiring: panel, finishLine, missDeath; the segments' hits to OnKnifeStuck, the
// extra-throw event to OnExtraThrowGranted, the buttons to WatchExtraThrow and Continue.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class FinishLine;

class WheelEndOffer : public engine::Component {
 public:
  static constexpr const char* kVideoTag = "ExtraThrow";

  engine::Ref<engine::GameObject> panel;
  FinishLine* finishLine = nullptr;
  engine::Ref<engine::GameObject> missDeath;
  float settleSeconds = 0.35f;

  void Awake() override;
  void OnKnifeStuck();
  void WatchExtraThrow();
  void OnExtraThrowGranted();
  void Continue();
  void OnTriggerEnter(engine::Collider& other) override;

  bool extraThrowGranted() const { return granted_; }

 private:
  void SetCatching(bool on);
  bool granted_ = false;
  bool videoPending_ = false;
  bool done_ = false;
};
