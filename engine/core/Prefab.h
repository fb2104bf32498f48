#pragma once
// A prefab is a named factory that builds an object hierarchy. Instantiating runs the
// factory inside a build scope, so components are awoken after all fields are set.
#include <functional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
  std::string path;
  // Builds the root (and its children) and returns the root.
  std::function<GameObject*()> build;
};

GameObject* Instantiate(const Prefab& prefab, Vector3 position = {}, Quaternion rotation = {},
                        Transform* parent = nullptr);
// Builds `original` again from the prefab it came from; null (and a log line) if it has none.
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
