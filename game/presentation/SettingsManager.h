#pragma once
// The settings panel: the sound and vibration switches (each click flips its setting,
// shows the new state and asks for a save; sound off also mutes the master volume) and
// the channel's service entries: feedback on vivo, customer service on the OPPO
// channels, the support contact line on "vivosd", privacy policy and user agreement
// everywhere. While the panel is open the push view is hidden.
//
// Editor wiring: soundOn, vibrationOn, OnTriggerSave, SoundOn, SoundOff, VibeOn, VibeOFF,
// userFeedback, kf, fkEmail, supportContact.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class TextBase;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class GameEvent;
}  // namespace DataSystem

class SettingsManager : public engine::Component {
 public:
  DataSystem::BoolValue* soundOn = nullptr;
  DataSystem::BoolValue* vibrationOn = nullptr;
  DataSystem::GameEvent* OnTriggerSave = nullptr;
  engine::GameObject* SoundOn = nullptr;
  engine::GameObject* SoundOff = nullptr;
  engine::GameObject* VibeOn = nullptr;
  engine::GameObject* VibeOFF = nullptr;
  engine::GameObject* userFeedback = nullptr;
  engine::GameObject* kf = nullptr;
  engine::TextBase* fkEmail = nullptr;
  // The support address shown on "vivosd".
  std::string supportContact = "kefu@knifecourse.cn";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SoundChange();
  void VibrationChange();
  void OnClickPrivacyPolicy();
  void OnClickUserAgreement();

 private:
  void ShowSwitches();
  bool pushHidden = false;
};
