#pragma once
// Cuts a scene object with a MeshFilter by a world-space plane. The two pieces are new
// objects beside the original (same parent, pose and scale), upper side first, each with
// a MeshFilter and a MeshRenderer that carries the original materials plus `capMaterial`
// for the cut face. The original is left alone; the caller equips or removes things.
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Material;

class Slicer {
 public:
  static std::vector<GameObject*> Slice(GameObject& target, Vector3 worldPoint, Vector3 worldNormal,
                                        std::shared_ptr<Material> capMaterial);
};

}  // namespace engine
