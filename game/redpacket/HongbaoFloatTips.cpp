/*
 * Shows a short message on its own pair of canvases and removes it again. Show builds the tip,
 * fills in the text and starts HideLater, which waits, fades and destroys the object; Awake picks
 * the drawing order. The timing ignores the game's time scale, so a tip also goes away while the
 * game is paused.
 */
#include "game/redpacket/HongbaoFloatTips.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace HongbaoStarter {

namespace {
engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDelta) {
  const engine::Vector2 d = target - current;
  const float dist = engine::Vector2::Distance(current, target);
  // Covers the last step and a zero distance, which would otherwise be divided by.
  if (dist <= maxDelta || dist == 0) return target;
  return current + d * (maxDelta / dist);
}
}  // namespace

HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds) {
  const engine::Prefab* prefab = engine::Resources::Instance().LoadPrefab(kResource);
  if (!prefab) {
    engine::Debug::LogError(std::string("HongbaoFloatTips: no resource ") + kResource);
    return nullptr;
  }
  auto* tip = engine::Instantiate(*prefab)->GetComponent<HongbaoFloatTips>();
  if (!tip) return nullptr;
  for (engine::CanvasGroup* group : {tip->canvasGroup, tip->canvasGroupMask})
    if (group) group->SetAlpha(1);
  if (tip->txtMsg) tip->txtMsg->SetText(msg);
  tip->StartCoroutine(tip->HideLater(delayHideSeconds));
  return tip;
}

void HongbaoFloatTips::Awake() {
  // The mask goes just above the highest other canvas and the text just above the mask: with a top
  // order of 1500 they get 1501 and 1502, and with nothing over 1000 they get 1001 and 1002. The
  // tip's own two canvases are left out of the search.
  int highest = 1000;
  for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>())
    if (c != canvas && c != mask) highest = std::max(highest, c->sortingOrder());
  if (mask) mask->SetSortingOrder(highest + 1);
  if (canvas) canvas->SetSortingOrder(highest + 2);
}

engine::Routine HongbaoFloatTips::HideLater(float delayHideSeconds) {
  co_await engine::WaitForSecondsRealtime{delayHideSeconds};
  engine::RectTransform* text = txtMsg ? &engine::RectTransform::Of(txtMsg->gameObject()) : nullptr;
  // The rise is measured from where the label stands after the wait.
  const engine::Vector2 target =
      text ? text->anchoredPosition() + engine::Vector2{0, kRise} : engine::Vector2{};
  float elapsed = 0;
  while (elapsed < kFadeSeconds) {
    co_await engine::WaitForEndOfFrame{};
    const float dt = engine::Time::unscaledDeltaTime();
    elapsed += dt;
    // Rise and fade end together, since 200 units a second for 0.5 s is 100 units. At 0.25 s the
    // text is 50 units up and alpha is 0.5.
    if (text) text->SetAnchoredPosition(MoveTowards(text->anchoredPosition(), target, kRiseSpeed * dt));
    const float alpha = 1 - engine::Mathf::Clamp01(elapsed / kFadeSeconds);
    for (engine::CanvasGroup* group : {canvasGroup, canvasGroupMask})
      if (group) group->SetAlpha(alpha);
  }
  engine::Destroy(&gameObject());
}

}  // namespace HongbaoStarter
