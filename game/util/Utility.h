#pragma once
// Shared helpers of the whole game. RemapValues is used everywhere a range maps onto
// another; it never clamps, so values outside the input range extrapolate.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Utility {
 public:
  static float RemapValues(float iMin, float iMax, float oMin, float oMax, float v);
  static float LerpCustom(float a, float b, float t) { return b * t + (1 - t) * a; }
  static float InverseLerpCUstom(float a, float b, float v) { return (v - a) / (b - a); }

  // End positions of `chunksNumber` runs over `totalNumber`; the remainder goes to the
  // last run (10 in 4 gives 2, 4, 6, 10).
  static std::vector<int> GetEqualChunks(int totalNumber, int chunksNumber);
  // Run ends as above, then some runs randomly shortened.
  static std::vector<int> GetRandomChunksFOrLoop(int totalNumber, int chunksNumber);
  // In place; the same seed gives the same order.
  template <class T>
  static std::vector<T>& ShuffleArray(std::vector<T>& array, uint32_t seed);
  template <class T>
  static int GetRandomIndex(const std::vector<T>& list);

  // Box around the render bounds of `g` and its active descendants; zero size at g's
  // position when there are none.
  static engine::Bounds GetMaxBoundsOmniKnowing(const engine::GameObject& g);
  static float PerlinNoiseRandomizator(float time);

  // Editor-only logging: silent outside a debug (editor) build.
  static void DebugText(const std::string& message);
  static void DebugText(const std::string& message, const std::string& color);
  static void DebugTextSender(const std::string& message, const std::string& sender);
  static void DebugText(const std::string& message, const std::string& color, const std::string& sender);

  // There is no navigation mesh in this engine: always false, with hitPos = source.
  static bool RandomPositionOnNavmesh(engine::Vector3 sourcePosition, engine::Vector3& hitPos);
  static engine::Vector3 GetTerrainPosition(engine::Vector3 pos, int layer);

  static engine::Quaternion RotateMyAxisWithThisDirection(engine::Vector3 directionTOMatch,
                                                          engine::Vector3 axisToMatchWithDirection,
                                                          engine::Transform* rotatedObject);
  static void MatchAxisTODirection(engine::Transform& rotor, engine::Vector3 myAxis,
                                   engine::Vector3 toThisdirection);
  static void DirectROtation(engine::Transform& rotatedObject, engine::Vector3 rotateTowardsMe,
                             engine::Vector3 crossDirectionWithme, engine::Vector3 axisToMatchTheCross);
};

// Field annotations of the authoring tool; they only document the fields they mark.
struct ReadOnlyAttribute {};
struct SubHeaderAttribute {
  std::string header;
};
struct LargeHeaderAttribute {
  std::string subHeader;
  std::string header;
};
struct WarningMessageAttribute {
  std::string message;
};

#include "engine/core/Random.h"

template <class T>
std::vector<T>& Utility::ShuffleArray(std::vector<T>& array, uint32_t seed) {
  engine::Rng rng(seed);
  const int n = static_cast<int>(array.size());
  for (int i = 0; i + 1 < n; ++i) {
    const int j = rng.Range(i, n);
    std::swap(array[i], array[j]);
  }
  return array;
}

template <class T>
int Utility::GetRandomIndex(const std::vector<T>& list) {
  return engine::Random::Range(0, static_cast<int>(list.size()));
}
