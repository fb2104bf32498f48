#pragma once
// A screen-space UI root. Its rectangle is the screen divided by the scale factor, which
// scales the 1080 x 1920 reference to the screen (blending width and height matching in
// log space, weight `matchWidthOrHeight`). Canvases draw in increasing sorting order,
// elements in hierarchy order (later siblings on top). A nested canvas belongs to its
// parent unless it overrides sorting, when it draws and takes hits at its own order.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class GameObject;

class Canvas : public Component, public OverlaySource {
 public:
  // An enabled canvas makes sure the runtime has an event system.
  void OnEnable() override;
  void OnDisable() override { Unregister(); }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) { reference_ = r; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }

  // A root canvas has no canvas above it, or overrides sorting.
  bool isRootCanvas() const;
  // The canvas whose order this one draws at.
  const Canvas* rootCanvas() const;
  float scaleFactor() const;
  // Canvas units (screen / scaleFactor).
  Vector2 size() const;
  // Order across all canvases: the root's sorting order.
  int effectiveOrder() const;

  int overlayOrder() const override { return effectiveOrder(); }
  void BuildOverlay(UIDrawList& out, int screenWidth, int screenHeight) override;

  // What the walk hands to a visitor for each enabled graphic, in draw order.
  struct Visit {
    Graphic* graphic;
    Affine2D toScreen;  // the element's local space to screen pixels
    Rect localRect;
    float alpha;          // product of the canvas groups above
    bool blocksRaycasts;  // false under a canvas group that does not block
    bool interactable;    // false under a non-interactable canvas group
    UIClip clip;
  };
  // Walks this canvas's elements (not those of nested canvases that override sorting).
  void Walk(const std::function<void(const Visit&)>& visitor) const;

 private:
  void WalkObject(const GameObject& go, const Affine2D& parentToScreen, const Rect& parentRect, float alpha,
                  bool blocks, bool interactable, UIClip clip, bool isRoot,
                  const std::function<void(const Visit&)>& visitor) const;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Vector2 reference_{1080, 1920};
  float match_ = 0.5f;
};

}  // namespace engine
