/*
 * Swings the needle, previews the score and pays out the chosen multiple. Needle runs as a
 * coroutine from OnEnable and leaves the current angle in zRotation; OnMultiplierChoosen ends that
 * loop through stop, turns zRotation into resultScore and asks for the video. The ad's callback
 * lands in OnAddFinished, which pays on success and then hands over to the coin effect or a
 * reload.
 */
#include "game/score/MeeterMultiplierWorker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ads/AddsManager.h"
#include "game/ads/CheckAddAvailability.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/score/CoinEffectHandler.h"

namespace {
int Read(DataSystem::IntValue* v) { return v ? v->MyValue() : 0; }
void Add(DataSystem::IntValue* v, int amount) {
  if (v) v->SetMyValue(v->MyValue() + amount);
}
}  // namespace

void MeeterMultiplierWorker::OnEnable() {
  if (multipliers.empty() || maxAngle == minAngle)
    engine::Debug::LogError(gameObject().name() +
                            ": MeeterMultiplierWorker needs multipliers and two angles");
  addsManager = engine::FindObjectOfType<QuilloManagers::AddsManager>();
  cefffHandler = engine::FindObjectOfType<CoinEffectHandler>();
  readyToDisplayAdd = addsManager != nullptr;
  StartCoroutine(Needle());
}

// Scaling by count - 1 reaches the last index only at maxAngle: with -60..60 and 5 entries, angle
// 50 gives 110 / 120 * 4 = 3.67, so index 3.
int MeeterMultiplierWorker::PreviewIndex(float angle) const {
  const int count = static_cast<int>(multipliers.size());
  if (count == 0 || maxAngle == minAngle) return 0;
  const int i = static_cast<int>((angle - minAngle) / (maxAngle - minAngle) * static_cast<float>(count - 1));
  return std::clamp(i, 0, count - 1);
}

// Scaling by count gives each entry an equal share of the dial, 24 degrees with the defaults:
// angle 50 gives 110 / 120 * 5 = 4.58, so index 4. At maxAngle the result is 5, which the clamp
// brings back to 4.
int MeeterMultiplierWorker::ResultIndex(float angle) const {
  const int count = static_cast<int>(multipliers.size());
  if (count == 0 || maxAngle == minAngle) return 0;
  const int i = static_cast<int>((angle - minAngle) / (maxAngle - minAngle) * static_cast<float>(count));
  return std::clamp(i, 0, count - 1);
}

engine::Routine MeeterMultiplierWorker::Needle() {
  while (!stop) {
    if (rotatingNeedle) rotatingNeedle->transform().SetLocalEulerAngles({0, 0, zRotation});
    // Sine is moved from -1..1 to 0..1, so a sine of 0 lies midway between the angles.
    const float angle =
        minAngle + (std::sin(engine::Time::time() * needleSpeed) + 1) / 2 * (maxAngle - minAngle);
    zRotation = angle;
    if (!multipliers.empty()) {
      const int goal = multipliers[PreviewIndex(angle)] * Read(inGameScore);
      possibleScore = static_cast<int>(engine::Mathf::Lerp(
          static_cast<float>(possibleScore), static_cast<float>(goal), engine::Time::deltaTime() * 18));
    }
    if (scoreText) scoreText->SetText("$" + std::to_string(possibleScore));
    co_await engine::NextFrame{};
  }
}

void MeeterMultiplierWorker::OnMultiplierChoosen() {
  if (stop) return;
  stop = true;
  if (!multipliers.empty()) resultScore = multipliers[ResultIndex(zRotation)] * Read(inGameScore);
  if (scoreText) scoreText->SetText(std::to_string(resultScore));
  CheckAddAvailability* check = CheckAddAvailability::_aInstance();
  const bool available = !check || check->IsRewardedVideoAvailable();
  if (available && addsManager) {
    // The ad may outlast this component, so the callback holds a Ref and checks it first.
    engine::Ref<MeeterMultiplierWorker> self(this);
    addsManager->DirectShowADD(
        [self](bool success) {
          if (self) self->OnAddFinished(success);
        },
        "meterRW");
  }
}

void MeeterMultiplierWorker::OnAddFinished(bool success) {
  if (success) {
    // The payment comes on top of the score already there: 100 at 5x makes resultScore 500 and the
    // level score 600.
    Add(inGameScore, resultScore);
    Add(extraScore, resultScore);
    if (cefffHandler) {
      cefffHandler->StartSpread();
    } else {
      StartCoroutine(ReloadLater());
    }
    return;
  }
  if (cefffHandler)
    cefffHandler->StartSpread();
  else
    Reload();
}

engine::Routine MeeterMultiplierWorker::ReloadLater() {
  co_await engine::WaitForSeconds{1};
  Reload();
}

void MeeterMultiplierWorker::Reload() {
  if (restart) restart->LoadScene(1);
}
