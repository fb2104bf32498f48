/*
 * Shows one of two labels at start according to the challenge flag; if either is missing, it logs
 * an error and changes neither.
 */
#include "game/world/LevelProgression.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GlobalDate.h"

void LevelProgression::Start() {
  if (!levelText || !challengeText) {
    engine::Debug::LogError("LevelProgression on " + gameObject().name() +
                            ": levelText and challengeText must be set");
    return;
  }
  levelText->SetActive(!GlobalDate::isChallengeMode);
  challengeText->SetActive(GlobalDate::isChallengeMode);
}
