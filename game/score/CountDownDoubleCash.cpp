/*
 * Lowers a multiplier over time and writes it to a shared value and a label. StartCountDown
 * refills the time and starts a coroutine that calls Tick each frame until it returns false;
 * DoubleChoosen ends it through stopCounter.
 */
#include "game/score/CountDownDoubleCash.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/IntValue.h"

void CountDownDoubleCash::StartCountDown() {
  remaining_ = countDownLength;
  // Two countdowns running at once would both subtract from remaining_ and use up the time twice
  // as fast.
  StopAllCoroutines();
  StartCoroutine(CountDown());
}

engine::Routine CountDownDoubleCash::CountDown() {
  while (Tick(engine::Time::deltaTime())) co_await engine::NextFrame{};
}

bool CountDownDoubleCash::Tick(float dt) {
  if (remaining_ < 0 || stopCounter) return false;
  // Returning true keeps the coroutine alive without using up time.
  if (interstitialPlayrequested && interstitialPlayrequested->MyValue()) return true;
  remaining_ -= dt;
  const float length = countDownLength > 0 ? countDownLength : 1;
  const float elapsed = countDownLength - std::clamp(remaining_, 0.0f, countDownLength);
  // The cast cuts off the fraction: with 5 and 7 s, one second in gives 4.57 and shows 4, and 2
  // appears only at the very end.
  const int m = static_cast<int>(static_cast<float>(maxMultiplier) +
                                 static_cast<float>(2 - maxMultiplier) * elapsed / length);
  if (multipler) multipler->SetMyValue(m);
  if (multipler_text) multipler_text->SetText(std::to_string(m) + "X");
  return remaining_ >= 0;
}

void CountDownDoubleCash::DoubleChoosen() {
  stopCounter = true;
  gameObject().SetActive(false);
}
