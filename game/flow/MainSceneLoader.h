#pragma once
// The loading screen of scene 0: the bar follows an authored curve at its own pace, never
// ahead of the real load, and the game scene activates once the bar is full, the load has
// finished and the remote settings are in.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/flow/LoadingCurve.h"

namespace engine {
class Slider;
}

class MainSceneLoader : public engine::Component {
 public:
  float m_LoadingTimeFactor = 1;
  LoadingCurve m_LoadingCurve;
  engine::Slider* loadingBar = nullptr;
  engine::Ref<engine::GameObject> icon;
  float endLoad = 0;
  std::shared_ptr<engine::AsyncOperation> async;

  void Start() override;
  void Update();
  void OnDestroy() override;
  engine::Routine ProcessLoading();
  void EventOnInitFinished() { remoteReady_ = true; }

  bool remoteReady() const { return remoteReady_; }
  float barValue() const { return barValue_; }

 private:
  bool remoteReady_ = false;
  float barValue_ = 0;
  engine::Subscription initFinished_;
};
