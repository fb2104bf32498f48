#include "game/util/ExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/knife/Taggable.h"

using engine::Vector3;

Vector3 ExtensionMethods::RandomizeX(Vector3 v, float lateralMovement) {
  return {engine::Random::Range(-lateralMovement, lateralMovement), v.y, v.z};
}

Vector3 ExtensionMethods::RandomDirection(Vector3, Vector3 startingPoint) {
  const engine::Vector2 c = engine::Random::insideUnitCircle();
  return startingPoint + Vector3{c.x, startingPoint.y, c.y};
}

Vector3 ExtensionMethods::NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
  if (!isNormalized) axisDirection = axisDirection.normalized();
  return axisDirection * Vector3::Dot(point, axisDirection);
}

Vector3 ExtensionMethods::NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                             bool isNormalized) {
  if (!isNormalized) lineDirection = lineDirection.normalized();
  return pointOnLine + lineDirection * Vector3::Dot(point - pointOnLine, lineDirection);
}

int ExtensionMethods::GetSelectedLayer(uint32_t mask) {
  for (int bit = 31; bit >= 0; --bit)
    if (mask & (1u << bit)) return bit;
  return -1;
}

bool ExtensionMethods::CompareMYTaggable(const engine::GameObject& go, std::string_view comparer) {
  const Taggable* t = go.GetComponent<Taggable>();
  return t && t->CompareMyTag(comparer);
}
