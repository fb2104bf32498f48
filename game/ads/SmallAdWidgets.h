#pragma once
// Buttons that switch after an ad or an animation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ExtraThrowPlayed : public engine::Component {
 public:
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::GameObject> extraThrowObject;
  void ExtraThrowPlayedHandler() {
    extraPlayed = true;
    if (continueButton) continueButton->SetActive(true);
    if (extraThrowObject) extraThrowObject->SetActive(false);
  }
  bool played() const { return extraPlayed; }

 private:
  bool extraPlayed = false;
};

// Marks rewarded buttons with or without the video icon, by the channel switch "vlogo".
class ADIconShow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> switchOn;
  engine::Ref<engine::GameObject> switchOff;
  void OnEnable() override;
};

class ShowContinueButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> continueButton;
  // The animator component that plays the panel; it pauses with the application's focus.
  engine::Ref<engine::Component> animator;
  void _OnAnimationEndShowContinue() {
    if (continueButton) continueButton->SetActive(true);
  }
  void OnApplicationFocus(bool focused) override {
    if (animator) animator->SetEnabled(focused);
  }
};

class OpenGdpr : public engine::Component {
 public:
  engine::Ref<engine::GameObject> privacyButton;
  engine::Ref<engine::GameObject> noAdsButton;
};
