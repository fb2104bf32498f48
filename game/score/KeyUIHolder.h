#pragma once
// The key bar: each held key fills its slot, and a key picked up on the course flies from
// where it was into the slot of the key just counted (the target follows the slot as the
// camera moves), while the bar drops into view and then rises back.
//
// Editor wiring: chestKeys, worldPosition, keysEmpty, keysFilled (same order and length),
// vectorLength, dropAnimator (state "UiKeyHolderDropAnimation"); KeyPickedUP answers the
// global key-picked-up event with the key's transform.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {
class Animator;
class Image;
class Transform;
}  // namespace engine
namespace DataSystem {
class IntValue;
class Vector3Value;
}  // namespace DataSystem

class KeyUIHolder : public engine::Component {
 public:
  static constexpr const char* kDropState = "UiKeyHolderDropAnimation";
  static constexpr float kFlightSeconds = 0.8f;

  DataSystem::IntValue* chestKeys = nullptr;
  DataSystem::Vector3Value* worldPosition = nullptr;
  std::vector<engine::Image*> keysEmpty;
  std::vector<engine::Image*> keysFilled;
  float vectorLength = 6;
  engine::Animator* dropAnimator = nullptr;
  engine::CameraRay camRaycast{};
  engine::Camera* cam_main = nullptr;

  void Start() override;
  void KeyPickedUP(engine::Transform* key);
  // Shows filled slots 0 .. keys - 1 and empty ones after.
  void ShowKeys(int keys);

 private:
  int SlotOfLastKey() const;
  engine::Routine Fly(engine::Ref<engine::GameObject> key);
};
