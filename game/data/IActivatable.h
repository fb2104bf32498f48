#pragma once
// Something a trigger activator switches on and off (moving props call it; a
// presentation component answers by showing or hiding its children).
class IActivatable {
 public:
  virtual ~IActivatable() = default;
  virtual void ActivateMe() = 0;
  virtual void DeactivateMe() = 0;
};
