#pragma once
// Something a tap starts and a stick stops (the knife's mover, moving props).
class IStoppable {
 public:
  virtual ~IStoppable() = default;
  virtual void Stop() = 0;
  virtual void Go() = 0;
};
