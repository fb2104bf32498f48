#pragma once
// Class-wide helpers used across the game: range remapping (RemapValues is the game's most
// used function; its formula is exact and unclamped), chunking a count into runs,
// shuffling, render bounds, editor-only logging and a few orientation functions.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Object;
class Transform;
}  // namespace engine

class Utility {
 public:
  // t = (v − iMin) / (iMax − iMin); t × oMax + (1 − t) × oMin. Values outside the input
  // range extrapolate. An empty input range (iMin == iMax) gives oMin rather than NaN.
  static float RemapValues(float iMin, float iMax, float oMin, float oMax, float v);
  static float LerpCustom(float a, float b, float t) { return b * t + (1 - t) * a; }
  // Unclamped; 0 when a == b.
  static float InverseLerpCUstom(float a, float b, float v);

  // End positions of `chunksNumber` runs of equal size; the last run takes the remainder.
  // (10, 4) → 2, 4, 6, 10. When runs would be empty every slot is 0.
  static std::vector<int> GetEqualChunks(int totalNumber, int chunksNumber);
  // Run ends as GetEqualChunks, then inner ends moved back at random (by a coin toss per
  // run) so runs vary in length; ends stay increasing and the last is `totalNumber`.
  static std::vector<int> GetRandomChunksFOrLoop(int totalNumber, int chunksNumber);

  // Shuffles in place (Fisher–Yates on its own generator): the same seed gives the same order.
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& array, int seed) {
    engine::Rng rng(static_cast<uint32_t>(seed));
    const int n = static_cast<int>(array.size());
    for (int i = 0; i + 1 < n; ++i) std::swap(array[i], array[rng.Range(i, n)]);
    return array;
  }
  // Uniform in [0, size); 0 for an empty list.
  template <class List>
  static int GetRandomIndex(const List& list) {
    return engine::Random::Range(0, static_cast<int>(std::size(list)));
  }

  // Box around the render bounds of `g` and its active descendants; a zero-size box at
  // g's position when none renders.
  static engine::Bounds GetMaxBoundsOmniKnowing(const engine::GameObject& g);
  static float PerlinNoiseRandomizator(float time);

  // Log lines that only exist in a debug (editor) build.
  static void DebugText(std::string_view message);
  static void DebugText(std::string_view message, std::string_view color);
  static void DebugText(std::string_view message, const engine::Object* sender);
  static void DebugText(std::string_view message, std::string_view color, const engine::Object* sender);

  // This engine has no navigation mesh, so no point is ever found: false, hitPos = source.
  static bool RandomPositionOnNavmesh(engine::Vector3 sourcePosition, engine::Vector3& hitPos);
  // Ground point under `pos`: a ray from height 50 straight down, up to 2000 units, against
  // the layers of the mask `layer`; `pos` itself when nothing is hit.
  static engine::Vector3 GetTerrainPosition(engine::Vector3 pos, int layer);

  // Rotation turning `axisToMatchWithDirection` onto cross(directionTOMatch, that axis).
  static engine::Quaternion RotateMyAxisWithThisDirection(engine::Vector3 directionTOMatch,
                                                          engine::Vector3 axisToMatchWithDirection,
                                                          const engine::Transform& rotatedObject);
  // Sets the rotor's up to −cross(cross(toThisdirection, axis), axis), with the reference
  // axis of the rotor chosen from the components of `myAxis`.
  static void MatchAxisTODirection(engine::Transform& rotor, engine::Vector3 myAxis,
                                   engine::Vector3 toThisdirection);
  static void DirectROtation(engine::Transform& rotatedObject, engine::Vector3 rotateTowardsMe,
                             engine::Vector3 crossDirectionWithme, engine::Vector3 axisToMatchTheCross);

 private:
  // Fills run ends; `lastStride` is how far ahead of the end a run must reach before the
  // next end jumps straight to the total.
  static void FillRunEnds(std::vector<int>& ends, int totalNumber, int size, int lastStride);
};
