#pragma once
// Shows the level label outside challenge mode and the challenge label in it.
//
// Editor wiring: levelText, challengeText.
#include "engine/core/Component.h"

class LevelProgression : public engine::Component {
 public:
  engine::GameObject* levelText = nullptr;
  engine::GameObject* challengeText = nullptr;

  void Start() override;
  void Show() {}
};
