#pragma once
// The meter screen's buttons: with its test passing, a won level hides the usual reward
// buttons and offers the stop-and-watch button when a video is available, else the plain
// continue button.
//
// Editor wiring: myTest, toDisable, rwButton, continueButton.
#include <vector>

#include "engine/core/Component.h"

class ABTest;
namespace engine {
class GameObject;
}

class MeterUIHandler : public engine::Component {
 public:
  ABTest* myTest = nullptr;
  std::vector<engine::GameObject*> toDisable;
  engine::GameObject* rwButton = nullptr;
  engine::GameObject* continueButton = nullptr;

  void OnSuccess();
  void ONSuccessDelayed();
};
