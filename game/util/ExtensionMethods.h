#pragma once
// Small vector and layer-mask conveniences.
#include <cstdint>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

class ExtensionMethods {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  static Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
  static Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
  static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
  static Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
  static Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
  static Vector3 WithZ(Vector2 v, float z) { return {v.x, v.y, z}; }
  static Vector3 WithAddX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
  static Vector3 WithAddY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
  static Vector3 WithAddZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
  static Vector2 WithAddX(Vector2 v, float x) { return {v.x + x, v.y}; }
  static Vector2 WithAddY(Vector2 v, float y) { return {v.x, v.y + y}; }
  static Vector3 Flattened(Vector3 v) { return {v.x, 0, v.z}; }
  static Vector3 FlattenedXZ(Vector3 v) { return {v.x, 0, v.z}; }
  static Vector3 FlattenedXY(Vector3 v) { return {v.x, v.y, 0}; }
  static Vector3 FlattenedZY(Vector3 v) { return {0, v.y, v.z}; }
  static Vector2 xy(Vector3 v) { return {v.x, v.y}; }
  static Vector3 ONE(Vector3) { return {1, 1, 1}; }
  // x is replaced, not offset.
  static Vector3 RandomizeX(Vector3 v, float lateralMovement);
  static Vector3 RandomDirection(Vector3 v, Vector3 startingPoint);
  static Vector3 LerpMe(Vector3 v, Vector3 final, float time) { return Vector3::Lerp(v, final, time); }
  static Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false);
  static Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                    bool isNormalized = false);
  static float DistanceFlat(Vector3 origin, Vector3 destination) {
    return Vector3::Distance(FlattenedXZ(origin), FlattenedXZ(destination));
  }
  static bool IsInMask(int layer, uint32_t mask) { return (mask & (1u << (((layer % 32) + 32) % 32))) != 0; }
  // Highest set bit; -1 for an empty mask.
  static int GetSelectedLayer(uint32_t mask);
  static bool CompareMYTaggable(const engine::GameObject& go, std::string_view comparer);
};
