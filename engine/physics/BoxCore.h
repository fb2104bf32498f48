#pragma once
// A box's core: its size less the margin, shrunk by an allowance for rounding. Bounds that
// lie within the core lie inside the box for certain, whatever shape they hold, so the
// overlap query and the trigger pairs answer "inside" for them with no distance test.
#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

// How much the core tests allow for rounding (a little more far out).
inline btVector3 RoundingAllowance(const btVector3& at) {
  return btVector3(1e-3f, 1e-3f, 1e-3f) + at.absolute() * 1e-5f;
}

// The core's half size, in the frame of the box at `pose`.
inline btVector3 BoxCore(const btBoxShape& box, const btTransform& pose) {
  return box.getHalfExtentsWithoutMargin() - RoundingAllowance(pose.getOrigin());
}

// Whether the world bounds mn..mx lie within the core `core` of the box at `pose`.
inline bool CoreHoldsBounds(const btTransform& pose, const btVector3& core, const btVector3& mn,
                            const btVector3& mx) {
  const btMatrix3x3& axes = pose.getBasis();
  const btVector3 centre = ((mn + mx) * 0.5f - pose.getOrigin()) * axes;
  const btVector3 half = (mx - mn) * 0.5f;
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(centre[i]) + axes.getColumn(i).absolute().dot(half) <= core[i])) return false;
  return true;
}

}  // namespace engine
