#pragma once
// Waits for the publisher SDK's remote settings, at most 5 seconds of real time, and then
// notifies once: with the SDK's record, or with the defaults if the SDK stayed silent.
// Lives across scene loads; the settings are fetched once per process.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "game/abtest/RemoteConfigSettings.h"

class ScriptableRemoteConfigSettings;

class RemoteConfigLoader : public engine::Component {
 public:
  static inline engine::Delegate<void()> OnInitFinishedEvent;
  bool useDebug = false;
  ScriptableRemoteConfigSettings* _scriptableRemoteConfigSettings = nullptr;
  static inline Tarvex::RemoteConfigSettings RemoteSettings{};

  // Whether OnInitFinishedEvent has fired in this process, for listeners that subscribe
  // after it did.
  static bool IsInitFinished() { return initFinished_; }
  // Back to process start (tests).
  static void ResetForProcess();

  void Awake() override;
  void OnDestroy() override;
  engine::Routine EmergencyDelay(float _Delay);
  void InitializeABTest();

 private:
  void OnSdkInitialized();
  void Notify();
  engine::Subscription sdkInit_;
  engine::Coroutine emergency_;
  static inline bool initFinished_ = false;
};
