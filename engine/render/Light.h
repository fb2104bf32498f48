#pragma once
// The scene's directional light: shines along its transform's forward. The renderer uses
// the first active one; without any, light comes from the upper left.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  void OnEnable() override { all_.push_back(this); }
  void OnDisable() override { std::erase(all_, this); }
  static Light* main() { return all_.empty() ? nullptr : all_.front(); }

 private:
  static inline std::vector<Light*> all_;
};

}  // namespace engine
