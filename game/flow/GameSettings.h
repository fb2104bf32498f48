#pragma once
// Editor data: course-wide switches; no behaviour of its own.
#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
}

class GameSettings : public engine::Component {
 public:
  DataSystem::BoolValue* StopOnCut = nullptr;
  DataSystem::BoolValue* loadCustomLevels = nullptr;
  DataSystem::BoolValue* verticality = nullptr;
};
