/*
 * Creates an unrotated copy of the prefab 3.5 units above the origin.
 */
#include "game/knife/InstantiateSphere.h"

#include "engine/core/Prefab.h"

void InstantiateSphere::InstantiateSphereNow() {
  if (sphere) engine::Instantiate(*sphere, {0, 3.5f, 0}, engine::Quaternion::identity(), nullptr);
}
