/*
 * Awake must find the animator before OnEnable can listen to it. The state's name is ignored, and
 * listeners of the end are told before the object is switched off or destroyed.
 */
#include "game/presentation/DeactivateAfterANimationEnd.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

void DeactivateAfterANimationEnd::Awake() { animator = GetComponent<engine::Animator>(); }

void DeactivateAfterANimationEnd::OnEnable() {
  if (animator) Listen(animator->onStateEnd, [this](const std::string&) { OnClipEnd(); });
}

void DeactivateAfterANimationEnd::OnClipStarted() { OnAnimationStarted.Invoke(); }

void DeactivateAfterANimationEnd::OnClipEnd() {
  OnAnimationEnded.Invoke();
  if (destroyObjectONEnd)
    engine::Destroy(&gameObject(), 0.01f);
  else
    gameObject().SetActive(false);
}
