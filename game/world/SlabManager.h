#pragma once
// Stacks its children without gaps, in a random order, from `lastBoundPos` upward: each
// child's centre sits half its render height above the top of the one below.
#include <vector>

#include "engine/core/Component.h"

class SlabManager : public engine::Component {
 public:
  std::vector<engine::Transform*> myChildren;
  float lastBoundPos = 0;

  void Start() override;
};
