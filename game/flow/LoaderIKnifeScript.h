#pragma once
// Tuning of the loading screen's knife icon; the icon's turning is authored, not coded.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class LoaderIKnifeScript : public engine::Component {
 public:
  float speed = 0;
  engine::Vector3 axis{0, 0, 1};
  float angle = 0;
};
