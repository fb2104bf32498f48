/*
 * Pays out a prize slab in two stages. SlabHit multiplies the level score, stores the best slab
 * worth in the preferences and works out wonScore; OnCoinCollectionStarted later counts mainScore
 * up toward that total, so the hit has to come first.
 */
#include "game/knife/SlabHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/data/IntValue.h"
#include "game/presentation/BlipManager.h"

void SlabHandler::SlabHit() {
  hit = true;
  IAmHit.Invoke(this);
  if (!calculatedOnce) {
    calculatedOnce = true;
    oldScore = ingamescore ? ingamescore->MyValue() : 0;
  }
  const int rate = engine::PlayerPrefs::GetInt("Task_Type_RATE", 0);
  engine::PlayerPrefs::SetInt("Task_Type_RATE", std::max(rate, myScore));
  engine::PlayerPrefs::Save();
  // With a captured score of 20 and a worth of 3 the result is 60, and a second hit gives 60
  // again, not 180.
  const int b = myScore * oldScore;
  if (ingamescore) ingamescore->SetMyValue(b);
  wonScore = b + (mainScore ? mainScore->MyValue() : 0);
  if (extraScore) extraScore->SetMyValue(b);
  Blip();
}

void SlabHandler::Blip() {
  if (auto* bm = GetComponent<BlipManager>()) bm->ColorBlippingRepeatedly();
}

void SlabHandler::OnCoinCollectionStarted() { StartCoroutine(CountUp()); }

engine::Routine SlabHandler::CountUp() {
  co_await engine::WaitForSeconds{0.75f};
  float remaining = 0.5f;
  // Read once before the loop, since the loop overwrites mainScore each frame.
  const int start = mainScore ? mainScore->MyValue() : 0;
  while (remaining >= 0) {
    remaining -= engine::Time::deltaTime();
    const float v = engine::Mathf::Lerp(static_cast<float>(start), static_cast<float>(wonScore), 1 - remaining);
    if (mainScore) mainScore->SetMyValue(static_cast<int>(v));
    co_await engine::NextFrame{};
  }
}
