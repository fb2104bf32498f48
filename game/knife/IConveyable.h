#pragma once
// Something a conveyor belt moves.
namespace engine {
class Transform;
}

class IConveyable {
 public:
  virtual ~IConveyable() = default;
  virtual engine::Transform* GetMyTransform() = 0;
};
