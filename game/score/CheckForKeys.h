#pragma once
// Opens the chest page when it is enabled with exactly three keys held (four would not).
//
// Editor wiring: chestKeys, ONChestPageOpen.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace DataSystem {
class IntValue;
}

class CheckForKeys : public engine::Component {
 public:
  static constexpr int kKeysForChests = 3;
  DataSystem::IntValue* chestKeys = nullptr;
  engine::ResponseList<> ONChestPageOpen;

  void OnEnable() override;
};
