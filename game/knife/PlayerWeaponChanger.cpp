/*
 * Keeps one weapon model under weaponHolder. The shop and default paths both end in Replace, which
 * empties the holder before instantiating at its pose, while ChangeWeapon steps through the
 * weapons list instead. The weapon reference follows the latest model, and BecomeBigWeapon scales
 * that one.
 */
#include "game/knife/PlayerWeaponChanger.h"

#include "engine/core/Prefab.h"
#include "game/data/BoolValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

void PlayerWeaponChanger::Start() {
  Require(weaponHolder, "weaponHolder");
  // The flag is shared, so it is cleared here to keep a big weapon from carrying over into the
  // next run.
  GlobalDate::bigWeapon = false;
}

void PlayerWeaponChanger::ClearHolder() {
  if (!weaponHolder) return;
  // Iterates over a copy because destroying a child immediately changes the holder's own list.
  for (engine::Transform* c : std::vector<engine::Transform*>(weaponHolder->children()))
    engine::DestroyImmediate(&c->gameObject());
}

void PlayerWeaponChanger::Replace(const engine::Prefab* model) {
  ClearHolder();
  if (!model || !weaponHolder) return;
  weapon = engine::Instantiate(*model, weaponHolder->position(), weaponHolder->rotation(), weaponHolder);
}

void PlayerWeaponChanger::SetPlayerWeapon() {
  if (useShop && useShop->MyValue())
    OnShopItemUnlocked(selectedItem ? selectedItem->MyValue() : 0);
  else
    InstantiateDefaultKnife();
}

void PlayerWeaponChanger::OnShopItemUnlocked(int shopItemId) {
  ClearHolder();
  // Without a shop model for the item the knife would fly invisible: show the default.
  const engine::Prefab* model = shopModel ? shopModel(shopItemId) : nullptr;
  Replace(model ? model : defaultKnife);
}

void PlayerWeaponChanger::InstantiateDefaultKnife() { Replace(defaultKnife); }

void PlayerWeaponChanger::CheckBonusLevel() {
  if (!bonusLevelActive || !bonusLevelActive->MyValue()) return;
  if (useShop && useShop->MyValue())
    ReinstantiateSameWeapon();
  else
    InstantiateDefaultKnife();
}

void PlayerWeaponChanger::ReinstantiateSameWeapon() {
  OnShopItemUnlocked(selectedItem ? selectedItem->MyValue() : 0);
}

void PlayerWeaponChanger::ChangeWeapon() {
  if (weapons.empty() || !weaponHolder) return;
  if (weaponHolder->childCount() > 0) engine::DestroyImmediate(&weaponHolder->GetChild(0)->gameObject());
  const engine::Prefab* next = weapons[counter];
  if (next)
    weapon = engine::Instantiate(*next, weaponHolder->position(), weaponHolder->rotation(), weaponHolder);
  // Wraps round: three weapons give 0, 1, 2, 0. A null entry leaves its turn without a new model
  // but still advances.
  counter = (counter + 1) % static_cast<int>(weapons.size());
}

void PlayerWeaponChanger::BecomeBigWeapon() {
  if (!weapon) return;
  // KnifeMover::InitialKick reads this flag and raises its upward factor from 1 to 1.5.
  GlobalDate::bigWeapon = true;
  weapon->transform().SetLocalScale({1, 1.5f, 1.5f});
}
