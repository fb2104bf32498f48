/*
 * Builds the row of weapon displays on enable, then follows the index of the weapon in view, which
 * drives the select button and the pop of the big picture. SelectWeapon copies that index into the
 * value for the chosen weapon.
 */
#include "game/shop/ShopItemsHandler.h"

#include <algorithm>

#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/data/WeaponSettings.h"

namespace ShopUI {

void ShopItemsHandler::OnEnable() {
  const int n = static_cast<int>(existingWeapons.size());
  // A child count equal to the number of weapons means the row already stands, so enabling again
  // does not build it twice.
  if (myRect && weaponDisplayImg && n > 0 && myRect->transform().childCount() != n) {
    for (int i = 0; i < n; ++i) {
      engine::GameObject* made = engine::Instantiate(*weaponDisplayImg, {}, {}, &myRect->transform());
      // Three weapons at a distance of 500 land at x = 0, 500 and 1000.
      engine::RectTransform::Of(*made).SetAnchoredPosition({xDistanceOfElements * static_cast<float>(i), 0});
    }
  }
  if (inShopSelectedItem) {
    Listen(inShopSelectedItem->MyValueChanged, [this](int v) { OnSelectionChanged(v); });
    // The listener hears only later changes, so the current index is applied by hand.
    OnSelectionChanged(inShopSelectedItem->MyValue());
  }
}

void ShopItemsHandler::OnSelectionChanged(int index) {
  if (bigWeaponSpriteHolder) bigWeaponSpriteHolder->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  if (selectButton) {
    // The index may lie outside the list or point at an empty slot; the button is then off.
    const bool owned = index >= 0 && index < static_cast<int>(existingWeapons.size()) &&
                       existingWeapons[index] && existingWeapons[index]->unlocked;
    selectButton->SetInteractable(owned);
  }
  if (bigWeaponSpriteHolder && gameObject().activeInHierarchy()) {
    StopCoroutine(pop_);  // a newer change restarts the pop
    pop_ = StartCoroutine(Pop());
  }
}

engine::Routine ShopItemsHandler::Pop() {
  float t = 0;
  while (t < 0.3f) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    // At t = 0.15 the scale is 0.75. The cap at 1 absorbs the overshoot of the last frame, so the
    // pop ends at exactly full size.
    const float s = 0.5f + 0.5f * std::min(1.0f, t / 0.3f);
    bigWeaponSpriteHolder->transform().SetLocalScale({s, s, s});
  }
}

void ShopItemsHandler::SelectWeapon() {
  if (selectedWeapon && inShopSelectedItem) selectedWeapon->SetMyValue(inShopSelectedItem->MyValue());
}

}  // namespace ShopUI
