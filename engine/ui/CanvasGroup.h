#pragma once
// Fades and gates a subtree: alpha multiplies into every graphic below; with
// `interactable` off its selectables ignore the pointer; with `blocksRaycasts` off its
// graphics take no hits.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1;
  bool interactable_ = true, blocksRaycasts_ = true;
};

// Clips the subtree to this element's screen rectangle (axis-aligned bounds). Hits outside
// it miss the children too.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
