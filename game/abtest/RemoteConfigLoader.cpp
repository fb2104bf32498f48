/*
 * Settles the remote settings by racing the ads SDK's initialisation against a five-second timer.
 * If the SDK is first, the settings are read and the timer stopped; if the timer is first,
 * RemoteSettings is left as it was. Both paths end in Notify.
 */
#include "game/abtest/RemoteConfigLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/abtest/ScriptableRemoteConfigSettings.h"
#include "game/ads/PublisherAds.h"

void RemoteConfigLoader::ResetForProcess() {
  RemoteSettings = {};
  initFinished_ = false;
}

void RemoteConfigLoader::Awake() {
  sdkInit_ = PublisherAds::OnInitialized([this] { OnSdkInitialized(); });
  emergency_ = StartCoroutine(EmergencyDelay(5));
  engine::DontDestroyOnLoad(&transform().root()->gameObject());
  // An SDK that finished before this loader existed will not notify again.
  if (PublisherAds::IsInitialized()) OnSdkInitialized();
}

void RemoteConfigLoader::OnDestroy() { sdkInit_.Reset(); }

engine::Routine RemoteConfigLoader::EmergencyDelay(float _Delay) {
  // Real time, so a time scale of 0 cannot hold up the fallback.
  co_await engine::WaitForSecondsRealtime{_Delay};
  sdkInit_.Reset();
  emergency_ = {};
  Notify();
}

void RemoteConfigLoader::OnSdkInitialized() {
  sdkInit_.Reset();
  if (emergency_) StopCoroutine(emergency_);
  emergency_ = {};
  InitializeABTest();
}

void RemoteConfigLoader::InitializeABTest() {
  if (useDebug && engine::Debug::isDebugBuild()) {
    // With no asset assigned, the current settings stay and listeners are still notified.
    if (_scriptableRemoteConfigSettings)
      RemoteSettings = _scriptableRemoteConfigSettings->RemoteConfigSettings;
  } else {
    RemoteSettings = Tarvex::RemoteConfigSettings::FromJson(PublisherAds::RemoteSettings());
  }
  Notify();
}

void RemoteConfigLoader::Notify() {
  // Set before the event, so listeners already see the loader as finished.
  initFinished_ = true;
  OnInitFinishedEvent.Invoke();
}
