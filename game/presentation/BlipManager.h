#pragma once
// Makes an object's material blink toward another: once (there and back), or pulsing for a
// while and then easing back. A request while a blink runs is ignored.
//
// Editor wiring: blipToMat, repeatedBlippingSpeed, blipDuration, noLerp.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class BlipManager : public engine::Component {
 public:
  std::shared_ptr<engine::Material> blipToMat;
  // Repeated blipping settings.
  float repeatedBlippingSpeed = 10;
  // Duration.
  float blipDuration = 1;
  bool noLerp = false;

  void Start() override;
  void ColorBlipOnce();
  void ColorBlippingRepeatedly();
  bool Running() const { return blipRUnning; }

 private:
  // Blends the renderer's own copy between the start material and blipToMat.
  void Blend(float t);
  bool Begin();
  engine::Routine Once();
  engine::Routine Repeatedly();

  engine::MeshRenderer* meshRenderer = nullptr;
  std::shared_ptr<engine::Material> startMatr;
  std::shared_ptr<engine::Material> working;
  bool blipRUnning = false;
};
