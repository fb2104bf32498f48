/*
 * Runs the settings panel: it flips the stored sound and vibration values, redraws their switches
 * and asks for a save. Awake draws the switches and picks the channel's extra items, and the push
 * view is closed while the panel is enabled. ShowSwitches reads the stored values, so it must run
 * after each change.
 */
#include "game/presentation/SettingsManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void SettingsManager::ShowSwitches() {
  // A missing value counts as off, so exactly one state of each pair is shown.
  const bool sound = soundOn && soundOn->MyValue();
  const bool vibe = vibrationOn && vibrationOn->MyValue();
  Show(SoundOn, sound);
  Show(SoundOff, !sound);
  Show(VibeOn, vibe);
  Show(VibeOFF, !vibe);
}

void SettingsManager::Awake() {
  if (!soundOn) engine::Debug::LogError("SettingsManager (" + gameObject().name() + "): soundOn is not set");
  if (!vibrationOn)
    engine::Debug::LogError("SettingsManager (" + gameObject().name() + "): vibrationOn is not set");
  ShowSwitches();
  const std::string& ch = GlobalDate::channel;
  Show(userFeedback, ch == "vivo" || ch == "vivosd");
  Show(kf, GlobalDate::IsOPPOChannel());
  if (ch == "vivosd" && fkEmail) fkEmail->SetText(supportContact);
}

void SettingsManager::OnEnable() {
  if (NativeAdManger::IsInstantiated()) {
    NativeAdManger::Instance()->ClosePushView();
    // Remembers that this panel closed the view, so OnDisable reopens it only in that case.
    pushHidden = true;
  }
}

void SettingsManager::OnDisable() {
  if (pushHidden && NativeAdManger::IsInstantiated()) NativeAdManger::Instance()->OpenPushView();
  pushHidden = false;
}

void SettingsManager::SoundChange() {
  if (!soundOn) return;
  soundOn->SetMyValue(!soundOn->MyValue());
  // Mute is the inverse of the new value: turning sound off sets mute, and the volume becomes 0.
  GlobalDate::SetsounMute(!soundOn->MyValue());
  engine::AudioListener::SetVolume(GlobalDate::sounMute() ? 0.0f : 1.0f);
  ShowSwitches();
  // Raised last, when the value, mute state and volume already agree.
  if (OnTriggerSave) OnTriggerSave->RaiseEmpty();
}

void SettingsManager::VibrationChange() {
  if (!vibrationOn) return;
  vibrationOn->SetMyValue(!vibrationOn->MyValue());
  ShowSwitches();
  if (OnTriggerSave) OnTriggerSave->RaiseEmpty();
}

void SettingsManager::OnClickPrivacyPolicy() {
  // Without a channel core the click does nothing.
  if (auto* core = engine::sdk::Sdk::Channel().Core()) core->OpenPrivacyPolicy();
}

void SettingsManager::OnClickUserAgreement() {
  if (auto* core = engine::sdk::Sdk::Channel().Core()) core->OpenUserAgreement();
}
