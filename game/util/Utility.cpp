/*
 * Implements the shared helpers for remapping numbers, cutting a count into runs, measuring render
 * bounds, debug logging, ground lookup and orientation. Both chunking functions fill their list
 * through FillRunEnds, and the random one then moves some inner ends. The orientation functions
 * build their results from cross products, so parallel inputs lead to zero vectors.
 */
#include "game/util/Utility.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector3;

float Utility::RemapValues(float iMin, float iMax, float oMin, float oMax, float v) {
  if (iMax == iMin) return oMin;
  const float t = (v - iMin) / (iMax - iMin);
  // Remapping 5 from 0..10 to 100..200 gives t = 0.5 and 150; an input of 15 gives t = 1.5 and
  // 250.
  return t * oMax + (1 - t) * oMin;
}

float Utility::InverseLerpCUstom(float a, float b, float v) { return b != a ? (v - a) / (b - a) : 0.0f; }

// Once the slots run out, index stays on the last one, so later ends overwrite it until it holds
// the total. For 10 in 4 runs of size 2, the ends 2, 4 and 6 fill the first three slots, and the
// last slot takes 8 and then 10. A size of 0 leaves every slot at 0, because next never moves on.
void Utility::FillRunEnds(std::vector<int>& ends, int totalNumber, int size, int lastStride) {
  const int last = static_cast<int>(ends.size()) - 1;
  int next = size, index = 0;
  for (int i = 0; i <= totalNumber; ++i) {
    if (i != next) continue;
    ends[index] = next;
    index = std::min(index + 1, last);
    next = next + lastStride > totalNumber ? totalNumber : next + size;
  }
}

std::vector<int> Utility::GetEqualChunks(int totalNumber, int chunksNumber) {
  std::vector<int> ends(std::max(chunksNumber, 0), 0);
  if (totalNumber < 0 || ends.empty()) return ends;
  const int size = totalNumber / chunksNumber;
  FillRunEnds(ends, totalNumber, size, size);
  return ends;
}

std::vector<int> Utility::GetRandomChunksFOrLoop(int totalNumber, int chunksNumber) {
  std::vector<int> ends(std::max(chunksNumber, 0), 0);
  if (totalNumber <= 0 || ends.empty()) return ends;
  const int size = totalNumber / chunksNumber;
  // Runs to the total inclusive, so the last run ends at the total like GetEqualChunks.
  FillRunEnds(ends, totalNumber, size, 2 * size);
  const int n = static_cast<int>(ends.size());
  // Only ends[1] to ends[n − 2] can move, so the first end and the total stay fixed. Going left to
  // right, each gap is measured from an end already settled: with 5, 10, 15, 20, moving 10 back to
  // 8 makes the next gap 7.
  for (int i = 0; i + 2 < n; ++i) {
    if (engine::Random::Range(0, 100) >= 50) continue;
    // Only a run of two or more may shrink, and it keeps at least one.
    const int gap = ends[i + 1] - ends[i];
    if (gap >= 2) ends[i + 1] -= engine::Random::Range(1, gap - 1);
  }
  return ends;
}

engine::Bounds Utility::GetMaxBoundsOmniKnowing(const engine::GameObject& g) {
  const std::vector<engine::MeshRenderer*> renderers = g.GetComponentsInChildren<engine::MeshRenderer>();
  if (renderers.empty()) return engine::Bounds(g.transform().position(), Vector3::zero());
  // Starting from a real renderer's box keeps the world origin from being drawn into the result.
  engine::Bounds b = renderers.front()->bounds();
  for (const engine::MeshRenderer* r : renderers) b.Encapsulate(r->bounds());
  return b;
}

// Both coordinates advance with time, so the samples run along a diagonal of the noise field:
// equal times give equal values and close times close ones.
float Utility::PerlinNoiseRandomizator(float time) { return engine::Mathf::PerlinNoise(time + 0.2f, time); }

void Utility::DebugText(std::string_view message) {
  DebugText(message, static_cast<const engine::Object*>(nullptr));
}

void Utility::DebugText(std::string_view message, std::string_view color) {
  if (!engine::Debug::isDebugBuild()) return;
  std::string line = "<color=";
  line.append(color).append(">#QuilloLOG_ ").append(message).append("</color>");
  engine::Debug::Log(line);
}

void Utility::DebugText(std::string_view message, const engine::Object* sender) {
  if (!engine::Debug::isDebugBuild()) return;
  std::string line = "<color=red>#</color><color=white>QuilloLOG_ ";
  line.append(message);
  if (sender) line.append("  sender: ").append(sender->name());
  engine::Debug::Log(line.append("</color>"));
}

void Utility::DebugText(std::string_view message, std::string_view color, const engine::Object* sender) {
  if (!engine::Debug::isDebugBuild()) return;
  std::string line = "<color=";
  line.append(color).append(">#</color><color=").append(color).append(">QuilloLOG_ ").append(message);
  if (sender) line.append("  sender: ").append(sender->name());
  engine::Debug::Log(line.append("</color>"));
}

bool Utility::RandomPositionOnNavmesh(Vector3 sourcePosition, Vector3& hitPos) {
  // Nothing navigates in this game and the engine carries no navigation mesh: the search
  // around the source always comes back empty.
  hitPos = sourcePosition;
  return false;
}

Vector3 Utility::GetTerrainPosition(Vector3 pos, int layer) {
  engine::RaycastHit hit;
  // The height of pos plays no part in the ray, which covers 50 down to −1950, so ground above 50
  // is not found.
  if (engine::Physics::Raycast({pos.x, 50.0f, pos.z}, Vector3::down(), hit, 2000.0f, layer)) return hit.point;
  return pos;
}

engine::Quaternion Utility::RotateMyAxisWithThisDirection(Vector3 directionTOMatch,
                                                          Vector3 axisToMatchWithDirection,
                                                          const engine::Transform& /*rotatedObject*/) {
  // The cross product is perpendicular to the axis, so this is a quarter turn whatever the angle
  // between the inputs, unless they are parallel.
  return engine::Quaternion::FromToRotation(axisToMatchWithDirection,
                                            Vector3::Cross(directionTOMatch, axisToMatchWithDirection));
}

void Utility::MatchAxisTODirection(engine::Transform& rotor, Vector3 myAxis, Vector3 toThisdirection) {
  // Later matches override earlier ones, so (1, −1, 0) picks the rotor's left.
  Vector3 axis = Vector3::zero();
  if (myAxis.x == 1 || myAxis.z == 1) axis = rotor.up();
  if (myAxis.y == 1) axis = rotor.right();
  if (myAxis.x == -1 || myAxis.z == -1) axis = -rotor.up();
  if (myAxis.y == -1) axis = -rotor.right();
  // For a unit axis this is toThisdirection without its part along the axis: axis (1, 0, 0) and
  // direction (3, 4, 0) give up (0, 4, 0). The axis enters twice, so its sign cancels out. The
  // tests above are exact, so a myAxis without a 1 or −1 leaves a zero vector here.
  rotor.SetUp(-Vector3::Cross(Vector3::Cross(toThisdirection, axis), axis));
}

void Utility::DirectROtation(engine::Transform& rotatedObject, Vector3 rotateTowardsMe,
                             Vector3 crossDirectionWithme, Vector3 axisToMatchTheCross) {
  const Vector3 d = rotateTowardsMe - rotatedObject.position();
  const Vector3 c = Vector3::Cross(d, rotatedObject.forward());
  // This replaces the whole rotation, yet c depends on the forward direction held before the call,
  // so repeating the call with the same arguments can give another result.
  rotatedObject.SetRotation(
      engine::Quaternion::FromToRotation(axisToMatchTheCross, -Vector3::Cross(c, crossDirectionWithme)));
}
