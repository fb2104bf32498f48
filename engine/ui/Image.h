#pragma once
// A coloured, optionally textured rectangle: plain, with rounded corners, or filled
// (horizontal, vertical or radial 360 by `fillAmount` from `fillOrigin`). A texture may be
// a render texture a camera draws into.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A region of a texture.
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  std::string name;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial 360: Bottom, Right, Top, Left.
  enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // Clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  // Corner radius in canvas units; clamped to half the shorter side when drawn.
  float cornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float r) { cornerRadius_ = r < 0 ? 0 : r; }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // Shows a whole texture (for render textures).
  void SetTexture(std::shared_ptr<Texture> t);
  const Texture* texture() const { return sprite_ ? sprite_->texture.get() : nullptr; }

  void Populate(UIDrawList& out, const Affine2D& toScreen, const Rect& local, float alpha,
                const UIClip& clip) override;

  // The shown part for horizontal and vertical fills, in local space.
  Rect FilledRect(const Rect& r) const;
  // Outline of the shown part of a radial fill, starting at the centre, in local space.
  std::vector<Vector2> RadialFan(const Rect& r) const;

 private:
  void AddRounded(UIDrawList& out, const Affine2D& m, const Rect& r, const Rect& full, Color c) const;
  Vector2 UvAt(Vector2 local, const Rect& full) const;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float cornerRadius_ = 0;
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
