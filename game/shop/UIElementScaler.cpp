#include "game/shop/UIElementScaler.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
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
  // The screen as the element's canvas measures it: canvases scale with the screen, so
  // their size in canvas units is what a share of the screen means for the element.
  float W = float(engine::Screen::width()), H = float(engine::Screen::height());
  if (const engine::Canvas* c = rect_->canvas()) {
    if (const engine::Canvas* root = c->rootCanvas()) {
      const engine::Rect r = engine::RectTransform::Of(root->gameObject()).rect();
      if (r.width > 0 && r.height > 0) W = r.width, H = r.height;
    }
  }
  rect_->SetSizeDelta(SizeFor(W, H, sizeToScreenPercentage, maxWidthClamp, ratioX, ratioY));
}

}  // namespace ShopUI
