/*
 * Runs a chest from closed to opened and back: a tap opens it, SetConsumable closes it again. The
 * keys held before the tap choose the reward, and the key itself is taken last.
 */
#include "game/shop/ShopPageItemHandler.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/shop/PageScriptableObject.h"

namespace ShopUI {

void ShopPageItemHandler::SetMyAnchors(float xMin, float yMin, engine::RectTransform* element) {
  if (!element) return;
  // Both anchors share one point, so the element does not stretch with its parent, and the zero
  // offset below puts it on that point.
  element->SetAnchors({xMin, yMin}, {xMin, yMin});
  element->SetAnchoredPosition({0, 0});
}

void ShopPageItemHandler::SetConsumable(IProduct*) {
  opened = false;
  if (img_icon && spr_ChestIconClosed) img_icon->SetSprite(spr_ChestIconClosed);
}

void ShopPageItemHandler::OnButtonClickedInvoker() {
  if (!chestKeys) return;
  const int keys = chestKeys->MyValue();
  if (keys <= 0 || opened) return;
  opened = true;
  // With three keys, the first two chests pay coins and the third gives the knife.
  if (keys == 1) {
    std::vector<ShopItem*> locked;
    if (chestPageItems)
      for (ShopItem& item : chestPageItems->myItems)
        if (!item.unlocked) locked.push_back(&item);
    if (!locked.empty()) {
      ShopItem* won = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
      // The flag is set directly and not through Unlock, so no shop event is raised and the
      // selection stays as it is.
      won->unlocked = true;
      if (won->HasClickActions()) won->RunClickActions();
    }
    if (img_icon && spr_Rewarded) img_icon->SetSprite(spr_Rewarded);
  } else {
    if (moneyCurrency && !randomMoneyValue.empty())
      moneyCurrency->SetMyValue(
          moneyCurrency->MyValue() +
          randomMoneyValue[engine::Random::Range(0, static_cast<int>(randomMoneyValue.size()))]);
    if (img_icon && rewardsMoney) img_icon->SetSprite(rewardsMoney);
  }
  chestKeys->SetMyValue(keys - 1);
}

}  // namespace ShopUI
