/*
 * Builds a grid of prop copies once, then gives them all one shared, growing angle.
 */
#include "game/diagnostics/PropsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void PropsManager::Start() {
  if (!prop) {
    engine::Debug::LogError("PropsManager on " + gameObject().name() + ": prop must be set");
    return;
  }
  spheres.clear();
  spheres.reserve(static_cast<size_t>(_row * _line));
  // Ten rows at step 10 run from x = -50 to 40, while z starts at 0 in each row.
  float x = step * static_cast<float>(_row) * -0.5f;
  for (int r = 0; r < _row; ++r) {
    float z = 0;
    for (int l = 0; l < _line; ++l) {
      spheres.emplace_back(engine::Instantiate(*prop, {x, -5, z}, rotation));
      z += step;
    }
    x += step;
  }
}

void PropsManager::FixedUpdate() {
  angle += engine::Time::fixedDeltaTime() * rotateSpeed;
  // The turn is absolute, so it replaces the rotation the copies were created with.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(angle, engine::Vector3::up());
  for (const auto& s : spheres)
    if (s) s->transform().SetRotation(turn);
}
