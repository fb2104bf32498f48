/*
 * Moves this object part of the way to its goal each frame, while SnapToPlace jumps there in one
 * step.
 */
#include "game/world/FollowMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void FollowMe::Start() {
  if (!objectToFollow)
    engine::Debug::LogError("FollowMe on " + gameObject().name() + ": objectToFollow is not set");
}

engine::Vector3 FollowMe::Goal() const {
  return engine::Vector3::Scale(objectToFollow->position(), folowAxes);
}

void FollowMe::LateUpdate() {
  if (stop || !objectToFollow) return;
  // With smoothFollow 5, a 0.02 s frame closes 10% of the remaining gap.
  transform().SetPosition(
      engine::Vector3::Lerp(transform().position(), Goal(), engine::Time::deltaTime() * smoothFollow));
}

void FollowMe::SnapToPlace() {
  if (objectToFollow) transform().SetPosition(Goal());
}
