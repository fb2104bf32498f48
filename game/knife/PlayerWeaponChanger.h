#pragma once
// Puts the selected knife model into the knife's weapon holder, and makes it the big
// weapon for one run (a longer, taller model with a stronger kick).
//
// Editor wiring: weaponHolder, weapons, selectedItem, defaultKnife, bonusLevelActive,
// useShop. The shop supplies `shopModel` (the model template of a shop item by ID).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
struct Prefab;
class Transform;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

class PlayerWeaponChanger : public engine::Component {
 public:
  engine::Transform* weaponHolder = nullptr;
  std::vector<const engine::Prefab*> weapons;
  DataSystem::IntValue* selectedItem = nullptr;
  const engine::Prefab* defaultKnife = nullptr;
  DataSystem::BoolValue* bonusLevelActive = nullptr;
  DataSystem::BoolValue* useShop = nullptr;
  // The model of the shop item with this ID, null when the shop has none (the default
  // knife stands in then).
  std::function<const engine::Prefab*(int)> shopModel;
  engine::Ref<engine::GameObject> weapon;

  void Start() override;
  void SetPlayerWeapon();
  void OnShopItemUnlocked(int shopItemId);
  void InstantiateDefaultKnife();
  void CheckBonusLevel();
  void ReinstantiateSameWeapon();
  void ChangeWeapon();
  void BecomeBigWeapon();

 private:
  void Replace(const engine::Prefab* model);
  void ClearHolder();
  int counter = 0;
};
