#pragma once
// Editor data: what is hidden before the run starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace DataSystem {
class BoolValue;
}

class PlayReadyChecker : public engine::Component {
 public:
  DataSystem::BoolValue* UIOpen = nullptr;
  bool activeObjects = true;
  std::vector<engine::Ref<engine::GameObject>> deactivateBeforeGameStart;
};
