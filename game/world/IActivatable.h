#pragma once
// Something an activation volume switches on as it enters and off as it leaves.
class IActivatable {
 public:
  virtual ~IActivatable() = default;
  virtual void ActivateMe() = 0;
  virtual void DeactivateMe() = 0;
};
