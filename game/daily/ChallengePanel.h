#pragma once
// The challenge-mode entry: a free start on the first opening after each local midnight
// (the opening itself uses it up, stored under "OpenChallengeLastTime"), otherwise a start
// after the video "mission_mfzs"; a countdown to midnight while open. Starting sets
// challenge mode and reloads the play scene.
//
// Editor wiring: panel, RestartScene, time, btnStart, btnAdWatch, challengeButton.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class TextBase;
}  // namespace engine
namespace DataSystem {
class RestartScriptableObject;
}

class ChallengePanel : public engine::Component {
 public:
  static constexpr const char* kLastTimeKey = "OpenChallengeLastTime";
  static constexpr const char* kVideoPlacement = "mission_mfzs";

  engine::Ref<engine::GameObject> panel;
  DataSystem::RestartScriptableObject* RestartScene = nullptr;
  engine::TextBase* time = nullptr;
  engine::Button* btnStart = nullptr;
  engine::Button* btnAdWatch = nullptr;
  engine::Ref<engine::GameObject> challengeButton;

  void Awake() override;
  void Start() override;
  void Update();
  void OpenChallengePanel();
  void ClosePanel();
  void ShowChallengeButton();
  bool isOpen() const { return isOpen_; }

 private:
  void StartChallengeMode();
  bool isOpen_ = false;
  bool starting_ = false;
};
