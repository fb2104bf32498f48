#pragma once
// Gives every listed screen rectangle one size (the chest pages pass 90 % of the screen
// width and 70 % of its height).
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class ProceduralElementsController : public engine::Component {
 public:
  float widthX = 100;
  float heightY = 100;
  std::vector<engine::RectTransform*> elementRects;

  void SetUpProceduralElementsWidthHeigh();
  void SetUpProceduralElementsWidthHeigh(float wid, float hei);
};
