/*
 * Implements the helpers that need more than one expression in the header or another module:
 * random offsets, projections, layer mask tests, tag lookup and callbacks. They keep no state
 * between calls.
 */
#include "game/util/ExtensionMethods.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/util/Taggable.h"

using engine::Vector3;

Vector3 ExtensionMethods::RandomizeX(Vector3 v, float lateralMovement) {
  return {engine::Random::Range(-lateralMovement, lateralMovement), v.y, v.z};
}

Vector3 ExtensionMethods::RandomDirection(Vector3 /*v*/, Vector3 startingPoint) {
  const engine::Vector2 c = engine::Random::insideUnitCircle();
  return startingPoint + Vector3{c.x, 0, c.y};
}

Vector3 ExtensionMethods::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
  // The dot product is a length along the axis only for a unit axis. Axis (2, 0, 0) and point (3,
  // 4, 0) give (3, 0, 0); passing isNormalized for that same axis would give (12, 0, 0).
  if (!isNormalized) axisDirection = axisDirection.normalized();
  return axisDirection * Vector3::Dot(point, axisDirection);
}

Vector3 ExtensionMethods::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                             bool isNormalized) {
  if (!isNormalized) lineDirection = lineDirection.normalized();
  return pointOnLine + lineDirection * Vector3::Dot(point - pointOnLine, lineDirection);
}

float ExtensionMethods::DistanceFlat(Vector3 origin, Vector3 destination) {
  return Vector3::Distance(Flattened(origin), Flattened(destination));
}

bool ExtensionMethods::IsInMask(int layer, int mask) {
  // & 31 is mod 32 for negative layers too, as a shift count wraps.
  return (static_cast<uint32_t>(mask) >> (layer & 31)) & 1u;
}

// Mask 10 (binary 1010) has bit width 4, so the answer is 3; an empty mask has width 0, which
// gives −1.
int ExtensionMethods::GetSelectedLayer(int mask) { return std::bit_width(static_cast<uint32_t>(mask)) - 1; }

bool ExtensionMethods::CompareMYTaggable(const engine::GameObject& go, std::string_view comparer) {
  const Taggable* t = go.GetComponent<Taggable>();
  return t && t->CompareMyTag(comparer);
}

void ExtensionMethods::OnComplete(engine::Component& /*behaviour*/, const std::function<void()>& OnComplete) {
  if (OnComplete) OnComplete();
}

// The callback is taken by value so that the routine owns it during the wait; a reference could
// outlive the caller's function object.
engine::Routine ExtensionMethods::OnCompleteDelay(engine::Component& /*behaviour*/,
                                                  std::function<void()> OnComplete, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (OnComplete) OnComplete();
}
