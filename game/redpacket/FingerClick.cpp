/*
 * Moves a finger image between two poses, each a position and a scale. Start places it at the
 * first pose and turns the distances into speeds; Update steps toward the pose dirClick selects
 * and flips dirClick on arrival.
 */
#include "game/redpacket/FingerClick.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace HongbaoStarter {

namespace {
engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDelta) {
  const float dist = engine::Vector2::Distance(current, target);
  // Returning the target here prevents overshoot and a division by zero.
  if (dist <= maxDelta || dist == 0) return target;
  return current + (target - current) * (maxDelta / dist);
}
}  // namespace

void FingerClick::Start() {
  if (!fingerPoint) engine::Debug::LogError(gameObject().name() + ": FingerClick.fingerPoint is not set");
  Place(point0, scale0);
  dirClick = false;
  // Units per second, so clickSpeed must not be zero: points 100 apart with clickSpeed 0.5 give
  // 200, and the leg takes half a second.
  deltaDist = engine::Vector2::Distance(point0, point1) / clickSpeed;
  deltaScale = engine::Vector2::Distance(scale0, scale1) / clickSpeed;
}

void FingerClick::Place(engine::Vector2 point, engine::Vector2 scale) {
  if (!fingerPoint) return;
  fingerPoint->SetAnchoredPosition(point);
  fingerPoint->transform().SetLocalScale({scale.x, scale.y, 1});
}

void FingerClick::Update() {
  if (!fingerPoint) return;
  const engine::Vector2 point = dirClick ? point0 : point1;
  const engine::Vector2 scale = dirClick ? scale0 : scale1;
  const float dt = engine::Time::unscaledDeltaTime();
  const engine::Vector3 s3 = fingerPoint->transform().localScale();
  const engine::Vector2 pos = MoveTowards(fingerPoint->anchoredPosition(), point, deltaDist * dt);
  const engine::Vector2 sc = MoveTowards({s3.x, s3.y}, scale, deltaScale * dt);
  // Position alone decides arrival; Place then sets the exact scale too, so rounding does not
  // build up over the legs.
  if (engine::Vector2::Distance(pos, point) < 0.00001f) {
    Place(point, scale);
    dirClick = !dirClick;
    return;
  }
  fingerPoint->SetAnchoredPosition(pos);
  fingerPoint->transform().SetLocalScale({sc.x, sc.y, 1});
}

}  // namespace HongbaoStarter
