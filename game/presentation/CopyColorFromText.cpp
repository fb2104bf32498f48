/*
 * Start looks up the three components once, and Update copies only while all of them exist. With
 * the animator disabled, the last copied colour stays.
 */
#include "game/presentation/CopyColorFromText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

void CopyColorFromText::Start() {
  parentText = GetComponentInParent<engine::PackageText>();
  parentAnimator = GetComponentInParent<engine::Animator>();
  myText = GetComponent<engine::EngineText>();
}

void CopyColorFromText::Update() {
  if (parentText && myText && parentAnimator && parentAnimator->enabled())
    myText->SetColor(parentText->color());
}
