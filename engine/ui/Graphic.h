#pragma once
// Base of everything a canvas draws: a colour, whether it takes pointer hits, and the
// triangles it adds in screen space. A graphic's object gets a RectTransform on Awake.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
 public:
  void Awake() override;

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  RectTransform& rectTransform();
  // Multiplies the colour when drawn; selectables use it for their state tints so the
  // game's own colour stays as set.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  // Adds this graphic's triangles; `toScreen` maps its local space (rect `local`) to
  // screen pixels, `alpha` is the canvas groups' product.
  virtual void Populate(UIDrawList& out, const Affine2D& toScreen, const Rect& local, float alpha,
                        const UIClip& clip) = 0;
  // Whether a point in local space hits (a filled image only hits its shown part).
  virtual bool HitLocal(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

 protected:
  // Colour with the groups' alpha folded in.
  Color Tinted(float alpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
  }

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
