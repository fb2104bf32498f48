/*
 * Snaps to {0, 0, target z} once the gap reaches stride either way: at stride 6, 5.9 waits.
 */
#include "content/world/StrideFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace content::world {

void StrideFollower::LateUpdate() {
  if (!target) return;
  const float z = target->position().z;
  if (std::fabs(z - transform().position().z) >= stride) transform().SetPosition({0, 0, z});
}

}  // namespace content::world
