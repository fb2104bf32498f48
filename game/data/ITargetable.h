#pragma once
// A cuttable thing.
namespace engine {
class Transform;
class Material;
}  // namespace engine
#include <memory>

class ITargetable {
 public:
  virtual ~ITargetable() = default;
  virtual engine::Transform* GetMyTarget() = 0;
  // Told that it was cut.
  virtual void Hit() = 0;
  // Material for the cut faces; null to use the knife's default.
  virtual std::shared_ptr<engine::Material> GetMat() = 0;
};
