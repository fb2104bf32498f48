/*
 * Runs the offer as a small state machine over three flags: videoPending_ blocks a second request
 * during a video, granted_ limits the offer to one extra throw, and done_ ends everything.
 * OnKnifeStuck schedules the panel, WatchExtraThrow asks for the video, and Continue is the one
 * way to the finish, reached by button or by a missed extra throw.
 */
#include "game/world/WheelEndOffer.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/ads/AddsManager.h"
#include "game/knife/KnifeStopper.h"
#include "game/world/FinishLine.h"

void WheelEndOffer::Awake() {
  Require(panel, "panel");
  Require(finishLine, "finishLine");
  if (panel) panel->SetActive(false);
  SetCatching(false);
}

// The catcher and missDeath are kept opposite, so a miss meets one of them and not both.
void WheelEndOffer::SetCatching(bool on) {
  if (auto* catcher = GetComponent<engine::Collider>()) catcher->SetEnabled(on);
  if (missDeath) missDeath->SetActive(!on);
}

void WheelEndOffer::OnKnifeStuck() {
  if (done_) return;
  SetCatching(false);
  engine::Ref<engine::GameObject> shown = panel;
  Invoke("ShowOffer", settleSeconds, [this, shown] {
    // done_ is tested again because the level may have been finished during the delay.
    if (shown && !done_) shown->SetActive(true);
  });
}

void WheelEndOffer::WatchExtraThrow() {
  if (done_ || granted_ || videoPending_) return;
  auto* ads = engine::FindObjectOfType<QuilloManagers::AddsManager>();
  if (!ads) {
    engine::Debug::LogError("WheelEndOffer: no AddsManager in the scene, no extra throw");
    return;
  }
  // Set before the request, so that a callback arriving at once can clear it.
  videoPending_ = true;
  // Refs let the callback notice that either object was destroyed while the video played.
  engine::Ref<WheelEndOffer> self(this);
  engine::Ref<QuilloManagers::AddsManager> manager(ads);
  ads->DirectShowADD(
      [self, manager](bool watched) {
        if (!self) return;
        self->videoPending_ = false;
        if (!watched) {
          engine::Debug::Log("WheelEndOffer: the extra-throw video was not watched; the level stands");
          return;
        }
        // granted_ is not set here; that waits for OnExtraThrowGranted.
        if (manager) manager->ShowRWGetExtraThrow();
      },
      kVideoTag);
}

void WheelEndOffer::OnExtraThrowGranted() {
  if (done_ || granted_) return;
  granted_ = true;
  CancelInvoke("ShowOffer");
  if (panel) panel->SetActive(false);
  SetCatching(true);
}

void WheelEndOffer::Continue() {
  if (done_) return;
  // Set before the finish is told, so a repeated call cannot report it twice.
  done_ = true;
  CancelInvoke("ShowOffer");
  if (panel) panel->SetActive(false);
  if (finishLine) finishLine->OnSlabHit(nullptr);
}

void WheelEndOffer::OnTriggerEnter(engine::Collider& other) {
  if (!granted_ || done_ || !other.GetComponentInParent<KnifeStopper>()) return;
  // The extra throw missed: the level ends on what the first throw won.
  Continue();
}
