#pragma once
// A label that shows an integer value asset with a prefix and suffix, redrawn on every
// change while it is enabled.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TextBase;
}
namespace DataSystem {
class IntValue;
}

namespace content::scenes {

class ValueText : public engine::Component {
 public:
  DataSystem::IntValue* value = nullptr;
  engine::TextBase* label = nullptr;
  std::string prefix, suffix;

  void OnEnable() override;
  void Redraw();
};

}  // namespace content::scenes
