#include "game/util/Utility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector3;

float Utility::RemapValues(float iMin, float iMax, float oMin, float oMax, float v) {
  const float t = (v - iMin) / (iMax - iMin);
  return t * oMax + (1 - t) * oMin;
}

std::vector<int> Utility::GetEqualChunks(int totalNumber, int chunksNumber) {
  std::vector<int> chunks(std::max(0, chunksNumber), 0);
  if (totalNumber < 0 || chunks.empty()) return chunks;
  const int size = totalNumber / chunksNumber;
  int next = size;
  int index = 0;
  const int last = static_cast<int>(chunks.size()) - 1;
  for (int i = 0; i <= totalNumber; ++i) {
    if (i != next) continue;
    chunks[index] = next;
    index = std::min(index + 1, last);
    next = std::min(next + size, totalNumber);
    // A zero size would match only once: the first slot takes 0, the rest stay 0.
    if (size == 0) break;
  }
  return chunks;
}

std::vector<int> Utility::GetRandomChunksFOrLoop(int totalNumber, int chunksNumber) {
  std::vector<int> chunks(std::max(0, chunksNumber), 0);
  if (totalNumber <= 0 || chunks.empty()) return chunks;
  const int size = totalNumber / chunksNumber;
  int next = size;
  int index = 0;
  const int last = static_cast<int>(chunks.size()) - 1;
  for (int i = 0; i < totalNumber; ++i) {
    if (i != next) continue;
    chunks[index] = next;
    index = std::min(index + 1, last);
    next = next + 2 * size > totalNumber ? totalNumber : next + size;
    if (size == 0) break;
  }
  const int length = static_cast<int>(chunks.size());
  for (int i = 0; i <= length - 2; ++i) {
    if (engine::Random::Range(0, 100) < 50 && i + 1 < length - 1) {
      const int span = chunks[i + 1] - chunks[i] - 1;
      if (span > 1) chunks[i + 1] -= engine::Random::Range(1, span);
    }
  }
  return chunks;
}

engine::Bounds Utility::GetMaxBoundsOmniKnowing(const engine::GameObject& g) {
  const auto renderers = g.GetComponentsInChildren<engine::MeshRenderer>();
  if (renderers.empty()) return engine::Bounds(g.transform().position(), Vector3::zero());
  engine::Bounds b = renderers.front()->bounds();
  for (size_t i = 1; i < renderers.size(); ++i) b.Encapsulate(renderers[i]->bounds());
  return b;
}

float Utility::PerlinNoiseRandomizator(float time) { return engine::Mathf::PerlinNoise(time + 0.2f, time); }

void Utility::DebugText(const std::string& message, const std::string& color) {
  if (!engine::Debug::isDebugBuild()) return;
  engine::Debug::Log("<color=" + color + ">#QuilloLOG_ " + message + "</color>");
}

void Utility::DebugText(const std::string& message) {
  if (!engine::Debug::isDebugBuild()) return;
  engine::Debug::Log("<color=red>#</color><color=white>QuilloLOG_ " + message + "</color>");
}

void Utility::DebugTextSender(const std::string& message, const std::string& sender) {
  if (!engine::Debug::isDebugBuild()) return;
  std::string line = "<color=red>#</color><color=white>QuilloLOG_ " + message;
  if (!sender.empty()) line += "  sender: " + sender;
  engine::Debug::Log(line + "</color>");
}

void Utility::DebugText(const std::string& message, const std::string& color, const std::string& sender) {
  if (!engine::Debug::isDebugBuild()) return;
  std::string line = "<color=" + color + ">#</color><color=" + color + ">QuilloLOG_ " + message;
  if (!sender.empty()) line += "  sender: " + sender;
  engine::Debug::Log(line + "</color>");
}

bool Utility::RandomPositionOnNavmesh(Vector3 sourcePosition, Vector3& hitPos) {
  hitPos = sourcePosition;
  return false;
}

Vector3 Utility::GetTerrainPosition(Vector3 pos, int layer) {
  engine::RaycastHit hit;
  if (engine::Physics::Raycast({pos.x, 50, pos.z}, Vector3::down(), hit, 2000, layer)) return hit.point;
  return pos;
}

engine::Quaternion Utility::RotateMyAxisWithThisDirection(Vector3 directionTOMatch, Vector3 axisToMatchWithDirection,
                                                          engine::Transform*) {
  return engine::Quaternion::FromToRotation(axisToMatchWithDirection,
                                            Vector3::Cross(directionTOMatch, axisToMatchWithDirection));
}

void Utility::MatchAxisTODirection(engine::Transform& rotor, Vector3 myAxis, Vector3 toThisdirection) {
  Vector3 axis = Vector3::zero();
  if (myAxis.x == 1 || myAxis.z == 1) axis = rotor.up();
  if (myAxis.y == 1) axis = rotor.right();
  if (myAxis.x == -1 || myAxis.z == -1) axis = -rotor.up();
  if (myAxis.y == -1) axis = -rotor.right();
  rotor.SetUp(-Vector3::Cross(Vector3::Cross(toThisdirection, axis), axis));
}

void Utility::DirectROtation(engine::Transform& rotatedObject, Vector3 rotateTowardsMe, Vector3 crossDirectionWithme,
                             Vector3 axisToMatchTheCross) {
  const Vector3 d = rotateTowardsMe - rotatedObject.position();
  const Vector3 c = Vector3::Cross(d, rotatedObject.forward());
  rotatedObject.SetRotation(
      engine::Quaternion::FromToRotation(axisToMatchTheCross, -Vector3::Cross(c, crossDirectionWithme)));
}
