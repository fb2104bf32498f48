#pragma once
// One "+N" popup: it follows the world point of the cut on screen while its scale plays the
// curve over its life, then its text empties. Reusing a showing popup restarts it.
//
// Editor wiring: popupValueText, icon, myRect, popupAnimator, scaleCurve, popupDuration.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Animator;
class Camera;
class Image;
class RectTransform;
class Sprite;
class TextBase;
}  // namespace engine

class PopupValueDisplayHandler : public engine::Component {
 public:
  engine::TextBase* popupValueText = nullptr;
  engine::Image* icon = nullptr;
  engine::RectTransform* myRect = nullptr;
  engine::Animator* popupAnimator = nullptr;
  std::function<float(float)> scaleCurve = [](float t) {
    return t < 0.2f ? t / 0.2f : 1.0f - (t - 0.2f) * 0.5f;
  };
  float popupDuration = 0.8f;
  float popupScale = 1.2f;
  std::vector<std::shared_ptr<engine::Sprite>> valueIcons;
  engine::Camera* cam_main = nullptr;

  // Names the label's digits and the scales the pop draws them at.
  void Awake() override;
  void OnEnable() override;
  void SetPopup(int value, engine::Vector3 worldPos);
  void SetPopup_2(const std::string& value);
  static engine::Color CalculateColor(int type);

  // Places `rect` (anchored at its parent's bottom left) over a screen point in pixels.
  static void PlaceAtScreenPoint(engine::RectTransform& rect, engine::Vector2 screen);

 private:
  engine::Routine Show(engine::Vector3 worldPos);
};
