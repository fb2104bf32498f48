#pragma once
// Animation events of a one-shot clip: its start runs OnAnimationStarted; its end runs
// OnAnimationEnded, then destroys the object 0.01 s later (destroyObjectONEnd) or
// deactivates it. Hooked to the animator beside it: the end of any non-looping state.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace engine {
class Animator;
}

class DeactivateAfterANimationEnd : public engine::Component {
 public:
  engine::ResponseList<> OnAnimationEnded;
  engine::ResponseList<> OnAnimationStarted;
  bool destroyObjectONEnd = false;

  void Awake() override;
  void OnEnable() override;
  void OnClipStarted();
  void OnClipEnd();

 private:
  engine::Animator* animator = nullptr;
};
