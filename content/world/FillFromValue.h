#pragma once
// A bar whose fill follows a 0..1 value: clamped for show, the value itself is not.
#include "engine/core/Component.h"

namespace DataSystem {
class FloatValue;
}
namespace engine {
class Image;
}

namespace content::world {

class FillFromValue : public engine::Component {
 public:
  DataSystem::FloatValue* value = nullptr;
  engine::Image* image = nullptr;

  void OnEnable() override;
};

}  // namespace content::world
