#pragma once
// The older weapon carousel: one display per weapon, `xDistanceOfElements` apart. A change
// of the weapon in view pops the big picture from half size back to full over 0.3 s and
// lets the select button work only for an unlocked weapon.
//
// Editor wiring: myRect, existingWeapons, weaponDisplayImg, inShopSelectedItem,
// selectedWeapon, bigWeaponSpriteHolder, selectButton.
#include <vector>

#include "engine/core/Component.h"

class WeaponSettings;
namespace engine {
class Button;
class Image;
struct Prefab;
class RectTransform;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class ShopItemsHandler : public engine::Component {
 public:
  engine::RectTransform* myRect = nullptr;
  std::vector<WeaponSettings*> existingWeapons;
  const engine::Prefab* weaponDisplayImg = nullptr;
  DataSystem::IntValue* inShopSelectedItem = nullptr;
  DataSystem::IntValue* selectedWeapon = nullptr;
  float xDistanceOfElements = 500;
  engine::Image* bigWeaponSpriteHolder = nullptr;
  engine::Button* selectButton = nullptr;

  void OnEnable() override;
  void SelectWeapon();
  void OnSelectionChanged(int index);

 private:
  engine::Routine Pop();
  engine::Coroutine pop_;
};

}  // namespace ShopUI
