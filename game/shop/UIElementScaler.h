#pragma once
// Keeps a shop element's size a share of the screen: on a portrait screen its width is
// `sizeToScreenPercentage` of the screen width (times its own aspect), clamped to
// `maxWidthClamp` of the screen width; a clamped width does not shrink the height. Under
// a canvas the screen is measured in the root canvas's units.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
}

namespace ShopUI {

class UIElementScaler : public engine::Component {
 public:
  float sizeToScreenPercentage = 0.5f;  // 0..1
  float maxWidthClamp = 0.8f;           // 0..1
  engine::Vector2 originalDImension{};
  float ratioX = 1, ratioY = 1;

  void Start() override;
  void SetSize();
  // The size for an element of aspect ratioX / ratioY on a W x H screen.
  static engine::Vector2 SizeFor(float W, float H, float p, float maxWidthClamp, float ratioX, float ratioY);

 private:
  engine::RectTransform* rect_ = nullptr;
};

}  // namespace ShopUI
