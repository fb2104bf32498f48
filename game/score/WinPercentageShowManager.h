#pragma once
// Kept for the win screen that carries it; enabling it does nothing.
#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
}

class WinPercentageShowManager : public engine::Component {
 public:
  DataSystem::BoolValue* allWeaponsUnlocked = nullptr;
};
