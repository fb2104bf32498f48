#pragma once
// A converted label that follows its original's animated colour: every frame, while the
// animator among its parents is enabled, its engine text takes the package text's colour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class EngineText;
class PackageText;
}  // namespace engine

class CopyColorFromText : public engine::Component {
 public:
  void Start() override;
  void Update();

 private:
  engine::Ref<engine::PackageText> parentText;
  engine::Ref<engine::EngineText> myText;
  engine::Ref<engine::Animator> parentAnimator;
};
