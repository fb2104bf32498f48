/*
 * Chooses between the video button and the continue button by asking at call time whether a
 * rewarded video is ready. ONSuccessDelayed asks afresh and sets both buttons, so a later call
 * overrides an earlier choice.
 */
#include "game/score/MeterUIHandler.h"

#include "engine/core/GameObject.h"
#include "game/ads/CheckAddAvailability.h"
#include "game/data/ABTest.h"

namespace {
bool VideoAvailable() {
  CheckAddAvailability* check = CheckAddAvailability::_aInstance();
  // With no checker present, a video counts as available.
  return !check || check->IsRewardedVideoAvailable();
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void MeterUIHandler::OnSuccess() {
  if (!myTest || !myTest->CheckABTestPass()) return;
  for (engine::GameObject* go : toDisable) Show(go, false);
  if (!VideoAvailable()) {
    Show(rwButton, false);
    Show(continueButton, true);
  } else {
    Show(continueButton, false);
  }
}

void MeterUIHandler::ONSuccessDelayed() {
  const bool video = VideoAvailable();
  Show(rwButton, video);
  Show(continueButton, !video);
}
