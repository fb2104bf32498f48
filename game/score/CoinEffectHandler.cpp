/*
 * Plays the coin burst as a single coroutine, Spread, started by two entry points that first raise
 * the collection event. Spread records a start, an end and a head start per coin, moves the coins
 * outwards, waits, flies them to the counter and calls Finish to choose the follow-up. In the
 * reparenting variant the coins become children of the counter for the burst and come back
 * afterwards. The per-coin arrays are members, so bursts running at once share them.
 */
#include "game/score/CoinEffectHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"

namespace {
// An unwired flag reads as off.
bool On(DataSystem::BoolValue* v) { return v && v->MyValue(); }

engine::Vector3 Local(const engine::RectTransform& r) {
  const engine::Vector2 p = r.anchoredPosition();
  return {p.x, p.y, 0};
}
void SetLocal(engine::RectTransform& r, engine::Vector3 p) { r.SetAnchoredPosition({p.x, p.y}); }

// Where `goal`'s centre lies in the anchored space of `coin` (anchored at its parent's
// centre), so the coins reach the counter wherever the two sit in the canvas tree.
engine::Vector3 GoalFor(const engine::RectTransform& coin, const engine::RectTransform& goal) {
  const engine::Rect g = goal.screenRect();
  const engine::Transform* parent = coin.transform().parent();
  const engine::RectTransform* pr =
      parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // Without a parent rectangle there is no centre to measure from, so the goal's own anchored
  // position is used.
  if (!pr) return Local(goal);
  const engine::Rect p = pr->screenRect();
  const engine::Canvas* canvas = coin.canvas();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  // Screen rectangles are in pixels and anchored positions in canvas units: a goal 300 pixels to
  // the right at scale 2 lies 150 units away.
  return {(g.center().x - p.center().x) / scale, (g.center().y - p.center().y) / scale, 0};
}
}  // namespace

void CoinEffectHandler::Start() {
  if (coins.empty()) engine::Debug::LogError(gameObject().name() + ": CoinEffectHandler has no coins");
  if (!lerpGoal) engine::Debug::LogError(gameObject().name() + ": CoinEffectHandler has no lerpGoal");
}

float CoinEffectHandler::HeadStart(int i, int n) {
  // For five coins this gives 0, 0.0875, 0.175, 0.2625 and 0.35 s. A single coin gets 0, which
  // avoids dividing by zero. kHeadStart must stay below kSpreadSeconds, because Spread divides by
  // their difference.
  return n > 1 ? kHeadStart * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
}

void CoinEffectHandler::StartSpread() {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnCoinCollectionStarted)
    g->OnCoinCollectionStarted->RaiseEmpty();
  StartCoroutine(Spread(false));
}

void CoinEffectHandler::StartSpreadReparenting() {
  if (auto* g = DataSystem::GlobalEventHolder::_aInstance(); g && g->OnCoinCollectionStarted)
    g->OnCoinCollectionStarted->RaiseEmpty();
  StartCoroutine(Spread(true));
}

engine::Routine CoinEffectHandler::Spread(bool reparent) {
  const int n = static_cast<int>(coins.size());
  // The three arrays run parallel to coins; a null coin keeps its zero entry and is skipped in
  // each loop.
  startPositions.assign(n, {});
  endPositions.assign(n, {});
  speedOffsets.assign(n, 0);
  // Only the first coin is asked for its canvas, so its scale applies to all of them; w is the
  // screen width in canvas units.
  const engine::Canvas* canvas = n > 0 && coins[0] ? coins[0]->canvas() : nullptr;
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  const float w = static_cast<float>(engine::Screen::width()) / scale;
  for (int i = 0; i < n; ++i) {
    if (!coins[i]) continue;
    // Must happen before the start position is read, since that has to be measured under the new
    // parent, where the flight's goal is simply (0, 0).
    if (reparent && lerpGoal) coins[i]->transform().SetParent(&lerpGoal->transform(), true);
    coins[i]->gameObject().SetActive(true);
    startPositions[i] = Local(*coins[i]);
    engine::Vector3 d = engine::Random::insideUnitSphere();
    d.z = 0;
    // With the defaults and a width of 1000, r lies between 300 and 400. The direction is not
    // normalised, so r is the farthest a coin can go, not its exact distance.
    const float r = engine::Random::Range(screenPercentageMaxRange * w,
                                          screenPercentageMaxRange * w + randomRangeOffset * w);
    endPositions[i] = startPositions[i] + d * r;
    speedOffsets[i] = HeadStart(i, n);
  }

  float spread = 0;
  while (spread <= kSpreadSeconds) {
    spread += engine::Time::deltaTime();
    // The last frame usually overshoots; clamping makes it land on exactly 0.4 s, so k reaches 1
    // for each coin.
    const float t = std::clamp(spread, 0.0f, kSpreadSeconds);
    for (int i = 0; i < n; ++i) {
      if (!coins[i]) continue;
      // A head start shortens the coin's own duration: with 0.35 it arrives after 0.05 s, while
      // the first coin takes the full 0.4 s.
      const float k = std::min(1.0f, t / (kSpreadSeconds - speedOffsets[i]));
      SetLocal(*coins[i],
               engine::Vector3::LerpUnclamped(startPositions[i], endPositions[i], spreadUpCurve(k)));
    }
    co_await engine::NextFrame{};
  }
  // The flight starts from where the coins really are, which also holds for a spreadUpCurve that
  // does not end at 1.
  for (int i = 0; i < n; ++i)
    if (coins[i]) startPositions[i] = Local(*coins[i]);
  co_await engine::WaitForSeconds{waitTimerBetweenSpreadAndCOllect};

  float flight = 0;
  const float length = coinCollectingTimer > 0 ? coinCollectingTimer : 0.01f;
  // With a timer of zero or less the loop is skipped and the coins stay where the spread left
  // them.
  while (flight < coinCollectingTimer) {
    flight += engine::Time::deltaTime();
    const float k = collectingCurve(std::clamp(flight, 0.0f, length) / length);
    for (int i = 0; i < n; ++i) {
      if (!coins[i]) continue;
      // Computed anew each frame, so the coins follow a counter that moves. Without lerpGoal they
      // fly to (0, 0) of their parent.
      const engine::Vector3 goal = reparent || !lerpGoal ? engine::Vector3{} : GoalFor(*coins[i], *lerpGoal);
      SetLocal(*coins[i], engine::Vector3::LerpUnclamped(startPositions[i], goal, k));
    }
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{0.5f};
  // The follow-up runs while the coins are still at the counter; only then are they taken back.
  Finish();
  if (reparent) {
    for (engine::RectTransform* coin : coins) {
      if (!coin) continue;
      coin->gameObject().SetActive(true);
      coin->transform().SetParent(&transform(), false);
      coin->SetAnchoredPosition({0, 0});
    }
    gameObject().SetActive(false);
  }
}

void CoinEffectHandler::Finish() {
  // The cut-percentage list runs only with UseCutPercentage on and both other flags off; every
  // other combination takes the plain list.
  if (!On(UseCutPercentage) || On(allItemsUnlocked) || On(bonusLevelActive))
    OnMoneyCollected.Invoke();
  else
    OnMoneyCollected_ABCutPercentage.Invoke();
}
