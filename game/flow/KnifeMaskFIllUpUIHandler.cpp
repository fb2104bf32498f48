/*
 * Turns a share held in currentFIllUpPercentage into lasting progress in knifeTotlUnlockProgress,
 * animated over fillUpTime. Start shows the icon and launches the FillUp routine;
 * OnFillUpMorePlyaed refills the share and launches it again. Each frame FillUp moves a slice from
 * the share to the progress and redraws the cover and the percentage. A routine that sees the bar
 * full goes on to the unlock steps after its loop, and OnUnlocked is invoked last.
 */
#include "game/flow/KnifeMaskFIllUpUIHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/shop/ShopData.h"
#include "game/shop/ShopItem.h"

namespace {
// Shares added frame by frame land a hair under round figures in floats (three thirds
// make 0.9999999): within this of a whole percent or of full counts as reached.
constexpr float kFullSlack = 1e-4f;
}  // namespace

// Only logs what is unset. The first three values are checked again in StartFillUpWorker, which
// then launches nothing.
void KnifeMaskFIllUpUIHandler::Awake() {
  const std::string& n = gameObject().name();
  if (!maxFillLevelsToUnlock)
    engine::Debug::LogError("KnifeMaskFIllUpUIHandler on '" + n + "': maxFillLevelsToUnlock is not set");
  if (!knifeTotlUnlockProgress)
    engine::Debug::LogError("KnifeMaskFIllUpUIHandler on '" + n + "': knifeTotlUnlockProgress is not set");
  if (!currentFIllUpPercentage)
    engine::Debug::LogError("KnifeMaskFIllUpUIHandler on '" + n + "': currentFIllUpPercentage is not set");
  if (!unlockedKnife)
    engine::Debug::LogError("KnifeMaskFIllUpUIHandler on '" + n + "': unlockedKnife is not set");
}

// Looks the shop up on first need and keeps it in shop_. A failed search leaves shop_ null, so the
// next call searches again.
ShopUI::ShopData* KnifeMaskFIllUpUIHandler::FindShop() {
  if (!shop_) shop_ = engine::FindObjectOfType<ShopUI::ShopData>(true);
  if (!shop_) shop_ = engine::FindObjectOfType<ShopUI::ShopData>(true);
  return shop_;
}

// Reads shop_ directly, so FindShop has to succeed first. The run-time picture wins over the
// authored sprite, and with neither the images stay as they are.
void KnifeMaskFIllUpUIHandler::ShowKnifeIcon() {
  if (!maskKnifeIcon || !shop_ || !unlockedKnife) return;
  ShopUI::ShopItem* item = shop_->GetItemById(unlockedKnife->MyValue());
  if (!item) return;
  // The cover takes the knife's own shape (masks here clip to rectangles only), so the
  // part still to fill shows as the knife's silhouette.
  if (auto picture = item->myIcon()) {
    maskKnifeIcon->SetTexture(picture);
    if (fillUpImage) fillUpImage->SetTexture(picture);
  } else if (item->icon) {
    maskKnifeIcon->SetSprite(item->icon);
    if (fillUpImage) fillUpImage->SetSprite(item->icon);
  }
}

void KnifeMaskFIllUpUIHandler::Start() {
  if (allItemsUnlocked && allItemsUnlocked->MyValue()) {
    gameObject().SetActive(false);
    if (loadGameSceneWhenAllUnlocked) engine::SceneManager::LoadScene(1);
    return;
  }
  if (FindShop()) ShowKnifeIcon();
  StartFillUpWorker();
}

// FillUp reads these three values without checking them, so it must not start while one is unset.
void KnifeMaskFIllUpUIHandler::StartFillUpWorker() {
  if (!knifeTotlUnlockProgress || !currentFIllUpPercentage || !maxFillLevelsToUnlock) return;
  StartCoroutine(FillUp());
}

// Grants one more full share: with maxFillLevelsToUnlock at 4 the bar gains another quarter.
void KnifeMaskFIllUpUIHandler::OnFillUpMorePlyaed() {
  if (currentFIllUpPercentage) currentFIllUpPercentage->SetMyValue(1);
  StartFillUpWorker();
}

void KnifeMaskFIllUpUIHandler::RefreshShop() {
  if (auto* h = DataSystem::GlobalEventHolder::_aInstance())
    if (h->OnShopRefresh && selectedItemBlade) h->OnShopRefresh->RaiseInt(selectedItemBlade->MyValue());
}

engine::Routine KnifeMaskFIllUpUIHandler::FillUp() {
  // At least 1, so the division below is defined. A share of 1 with M at 3 gives a = 0.333, the
  // progress this routine adds in total.
  const int M = std::max(1, maxFillLevelsToUnlock->MyValue());
  const float c0 = currentFIllUpPercentage->MyValue();
  startShare_ = c0;
  const float a = c0 / float(M);
  const float duration = fillUpTime > 0 ? fillUpTime : 0.0001f;
  // Progress is added step by step rather than set from the start value, so that a second
  // routine running at the same time adds its own share.
  float counter = 0, shown = 0;
  bool unlockedHere = false;
  while (counter < duration) {
    counter += engine::Time::deltaTime();
    const float s = std::clamp(counter / duration, 0.0f, 1.0f);
    // Only the part of the animation since the last frame is added. When s goes from 0 to 0.5 with
    // a = 0.333, progress gains about 0.167, and the steps sum to a.
    float progress = knifeTotlUnlockProgress->MyValue() + a * (s - shown);
    // The share drains in step with the bar. Two overlapping routines can together take more than
    // is left, hence the floor at zero.
    currentFIllUpPercentage->SetMyValue(
        std::max(0.0f, currentFIllUpPercentage->MyValue() - c0 * (s - shown)));
    shown = s;
    if (progress >= 1 - kFullSlack) {
      progress = 1;
      unlockedHere = true;
    }
    knifeTotlUnlockProgress->SetMyValue(progress);
    // The image is the cover over the knife, so it shrinks as progress grows: 0.25 done leaves
    // 0.75 covered.
    if (fillUpImage) fillUpImage->SetFillAmount(1 - progress);
    if (percentageTextKnifeFIll)
      percentageTextKnifeFIll->SetText(std::to_string(static_cast<int>(progress * 100 + kFullSlack * 100)) +
                                       " %");
    if (unlockedHere) unlocked_ = true;
    // The last step waits a frame too, so the unlock below begins one frame after the final
    // redraw.
    co_await engine::NextFrame{};
  }
  if (!unlockedHere) co_return;

  // Must come before unlockedKnife is raised below, or the following knife would be selected
  // instead of the one just filled.
  if (selectedItemBlade && unlockedKnife) selectedItemBlade->SetMyValue(unlockedKnife->MyValue());
  if (knifeMask) knifeMask->showMaskGraphic = true;
  if (FindShop()) {
    shop_->ProgressionUnlock();
    unlockedKnife->SetMyValue(unlockedKnife->MyValue() + 1);
    // With a highest id of 12, finishing knife 12 gives 13, which is put back to 12 and sets
    // allItemsUnlocked. Progress is then left at 1, while any earlier knife resets it to 0.
    if (unlockedKnife->MyValue() > shop_->GetMaxItemID()) {
      if (allItemsUnlocked) allItemsUnlocked->SetMyValue(true);
      unlockedKnife->SetMyValue(shop_->GetMaxItemID());
    } else {
      if (auto* h = DataSystem::GlobalEventHolder::_aInstance())
        if (h->ProgressionKnifeUnlocked) h->ProgressionKnifeUnlocked->RaiseEmpty();
      knifeTotlUnlockProgress->SetMyValue(0);
    }
  }
  OnUnlocked.Invoke();
}
