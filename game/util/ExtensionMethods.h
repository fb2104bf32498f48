#pragma once
// Small conveniences on vectors, layer masks and scene objects, as class-wide functions.
#include <functional>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class ExtensionMethods {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;

  static Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
  static Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
  static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
  static Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
  static Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
  // A 2D vector lifted to 3D with that z.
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
  static Vector3 ONE(Vector3 /*v*/) { return Vector3::one(); }

  // x replaced (not offset) by a uniform value in [−lateralMovement, lateralMovement].
  static Vector3 RandomizeX(Vector3 v, float lateralMovement);
  // A point on the unit disc around `startingPoint`, at its height.
  static Vector3 RandomDirection(Vector3 v, Vector3 startingPoint);
  // Clamped to [0, 1].
  static Vector3 LerpMe(Vector3 v, Vector3 final, float time) { return Vector3::Lerp(v, final, time); }

  // Projection of `point` on the axis through the origin.
  static Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false);
  static Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine,
                                    bool isNormalized = false);
  // Distance with both heights set to 0.
  static float DistanceFlat(Vector3 origin, Vector3 destination);

  // Whether bit (layer mod 32) of the mask is set.
  static bool IsInMask(int layer, int mask);
  // Index of the highest set bit; −1 for an empty mask.
  static int GetSelectedLayer(int mask);

  // True when `go` has a Taggable whose CompareMyTag(comparer) holds.
  static bool CompareMYTaggable(const engine::GameObject& go, std::string_view comparer);

  // Calls `OnComplete` at once; there is nothing to wait for.
  static void OnComplete(engine::Component& behaviour, const std::function<void()>& OnComplete);
  // A routine for the caller to start: waits `delay` seconds of game time, then calls.
  static engine::Routine OnCompleteDelay(engine::Component& behaviour, std::function<void()> OnComplete,
                                         float delay);
};
