#pragma once
// Shows a label that lives in the course (a prize slab's "5X") on the screen: a twin on a
// screen canvas follows the projection of this object's position each frame, with this
// label's text, and hides while the point is behind the camera or far off.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class PackageText;
class TextBase;
}  // namespace engine

namespace content::world {

class ScreenLabel : public engine::Component {
 public:
  // Farther than this (in front of the camera) the label is lost in the fog anyway.
  float maxDistance = 45;

  void Start() override;
  void LateUpdate();
  void OnDisable() override;

 private:
  engine::TextBase* source_ = nullptr;
  engine::Ref<engine::PackageText> twin_;
};

}  // namespace content::world
