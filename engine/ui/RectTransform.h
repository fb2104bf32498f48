#pragma once
// Layout of a UI element inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchor reference
// point and the size beyond the anchors' span. The Transform's local scale and z rotation
// apply around the pivot. Canvas space is the canvas's reference units, origin bottom
// left, y up; the root canvas maps it to screen pixels.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  // The object's RectTransform, added when missing.
  static RectTransform& Of(GameObject& go);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  void SetAnchors(Vector2 mn, Vector2 mx) { anchorMin_ = mn, anchorMax_ = mx; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  // Edges relative to the anchors: offsetMin is the lower-left corner's, offsetMax the
  // upper-right's. Setting one keeps the other.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Fills the parent: anchors 0..1, zero offsets.
  void Stretch();

  // Own rectangle in local space (pivot at the origin).
  Rect rect() const;
  // Size of the parent's rectangle (the canvas's for a root element).
  Vector2 parentSize() const;
  // The rectangle and the local-to-parent map given the parent's rectangle (what the
  // canvas walk uses to lay out a whole tree in one pass).
  Rect RectIn(Vector2 parentSize) const;
  Affine2D LocalToParent(const Rect& parentRect) const;
  // Local space to canvas space.
  Affine2D localToCanvas() const;
  // Axis-aligned bounds of the four corners in canvas space, and in screen pixels.
  Rect canvasRect() const;
  Rect screenRect() const;
  // Corners in screen pixels: bottom left, top left, top right, bottom right.
  void GetScreenCorners(Vector2 out[4]) const;
  bool ContainsScreenPoint(Vector2 screen) const;
  // The nearest Canvas at or above this element (null outside a canvas).
  Canvas* canvas() const;

 private:
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{}, sizeDelta_{100, 100};
  // Rotation and scale about the pivot, under the transform's local stamp it was worked
  // out at: the walk asks for it of every element every frame, and the angle comes from
  // the rotation through an arc tangent.
  mutable uint64_t ownStamp_ = 0;
  mutable Affine2D own_;
};

}  // namespace engine
