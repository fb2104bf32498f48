#pragma once
// Conversions between engine and Bullet math types (internal to engine/physics).
#include <btBulletDynamicsCommon.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine::bt {

inline btVector3 V(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion Q(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion Q(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform T(Vector3 p, Quaternion q) { return btTransform(Q(q), V(p)); }

}  // namespace engine::bt
