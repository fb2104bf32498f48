#pragma once
// Shows the menu's daily-feature buttons that fit the player's progress.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class IntValue;
}

class MenuButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> btnChallenge;
  engine::Ref<engine::GameObject> btnTask;
  engine::Ref<engine::GameObject> btnSign;
  DataSystem::IntValue* playerLevel = nullptr;

  void Start() override;
};
