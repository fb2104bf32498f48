/*
 * Shuffles the children, then places them bottom to top, with lastBoundPos holding the top of the
 * stack so far.
 */
#include "game/world/SlabManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/util/Utility.h"

void SlabManager::Start() {
  // Authored with no list: the object's own children, in order.
  if (myChildren.empty()) myChildren = transform().children();
  Utility::ShuffleArray(myChildren, engine::Random::Range(111, 999));
  for (engine::Transform* child : myChildren) {
    if (!child) continue;
    const float h = Utility::GetMaxBoundsOmniKnowing(child->gameObject()).extents.y;
    // Heights 2 and 4 from a start of 0 give centres at 1 and 4, and a top of 6.
    child->SetLocalPosition({0, lastBoundPos + h, 0});
    lastBoundPos += 2 * h;
  }
}
