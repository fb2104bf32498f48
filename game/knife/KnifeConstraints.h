#pragma once
// The constraint sets the knife flies with.
#include "engine/physics/PhysicsTypes.h"

namespace KnifeConstraints {
// Only the pitch turns; the knife stays on the plane x = 0.
inline const engine::RigidbodyConstraints kFreeFlight =
    engine::FreezePositionX | engine::FreezeRotationY | engine::FreezeRotationZ;
// Cutting through a stack: no forward travel either.
inline const engine::RigidbodyConstraints kCutting = kFreeFlight | engine::FreezePositionZ;
}  // namespace KnifeConstraints
