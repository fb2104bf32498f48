#include "game/shop/UIElementScaler.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ShopUI {

void UIElementScaler::Start() {
  rect_ = GetComponent<engine::RectTransform>();
  if (!rect_) return;
  originalDImension = rect_->sizeDelta();
  if (originalDImension.x > 0 && originalDImension.y > 0) {
    ratioX = originalDImension.x / originalDImension.y;
    ratioY = originalDImension.y / originalDImension.x;
  }
  SetSize();
}

engine::Vector2 UIElementScaler::SizeFor(float W, float H, float p, float clamp, float rX, float rY) {
  if (W < H) return {std::clamp(p * W * rX, 0.0f, clamp * W), rY * p * W};
  return {p * H * rX, rY * p * H};
}

void UIElementScaler::SetSize() {
  if (!rect_) {
    rect_ = GetComponent<engine::RectTransform>();
    return;
  }
  rect_->SetSizeDelta(SizeFor(float(engine::Screen::width()), float(engine::Screen::height()),
                              sizeToScreenPercentage, maxWidthClamp, ratioX, ratioY));
}

}  // namespace ShopUI
