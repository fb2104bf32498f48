#pragma once
// The knife-for-a-video offer before every fifth level: one knife the player does not own
// (never 0, the default, nor 3, the onboarding gift), given for a completed video of
// "skin_mfzs". Without a ready video or a candidate the level starts at once; otherwise
// the start continues 0.3 s after the offer closes, exactly once. The decline button
// grows in only after 2.5 s.
//
// Editor wiring: _canvas (disabled until opened), btnGet, btnNoThank, _shopData,
// _unlockedItems, icon.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class UnlockedItemsScriptableObject;
namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace ShopUI {

class ShopData;
class ShopItem;

class UnlockWeaponOnAD : public engine::Component {
 public:
  static constexpr const char* kVideoPlacement = "skin_mfzs";
  static constexpr const char* kPlaquePlacement = "game_fail";

  engine::Canvas* _canvas = nullptr;
  engine::Button* btnGet = nullptr;
  engine::Button* btnNoThank = nullptr;
  ShopData* _shopData = nullptr;
  UnlockedItemsScriptableObject* _unlockedItems = nullptr;
  engine::Image* icon = nullptr;
  int curUnlockId = -1;
  ShopItem* unlockItem = nullptr;
  std::vector<ShopItem*> lockItems;
  std::function<void()> closeEvent;

  void Awake() override;
  void OnOpen(std::function<void()> closeEvent);
  void OnClickGet();
  void NoThank() { Close(); }
  bool IsOpen() const;
  // Every item not owned by the saved list, catalogue order, without 0 and 3.
  std::vector<ShopItem*> GetLockWeapon() const;

 private:
  void Close();
  engine::Routine CloseAfterDelay();
  bool connected_ = false;
};

}  // namespace ShopUI
