#pragma once
// One knife of the catalogue. Items live inside their page asset for the whole run, so
// pointers to them stay valid; the page set-up copies the page's shared fields into each.
//
// Buy: an owned item is re-selected; a locked one is paid for when the balance covers the
// price (a price equal to the balance is accepted), else nothing happens at all. A
// purchase raises the unlocked event, then the selected event.
// Unlock: free; a locked item raises only the unlocked event, an owned one only the
// selected event; then the extra click actions run.
#include <memory>
#include <string>

#include "game/shop/IProduct.h"

namespace engine {
class Material;
class RenderTexture;
}  // namespace engine

namespace ShopUI {

class ShopEvent;
class SelectedShopItemBlade;

class ShopItem : public IProduct {
 public:
  int ID = 0;
  std::string Name;
  int Price = 0;
  const engine::Prefab* item = nullptr;
  std::shared_ptr<engine::Material> itemMat;
  std::shared_ptr<engine::Sprite> icon;
  bool unlocked = false;
  DataSystem::IntValue* GlobalCUrrency = nullptr;
  engine::ResponseList<> OnClickedAction;
  UnlockType unlockType = UnlockType::CurrencyUnlock;
  ShopEvent* S_OnItemUnlocked = nullptr;
  ShopEvent* S_OnItemSelected = nullptr;
  SelectedShopItemBlade* mySelectedItem = nullptr;
  std::shared_ptr<engine::Texture> myTexture;
  DataSystem::IntValue* selectedItem = nullptr;

  void SetMeUp(DataSystem::IntValue* selected, ShopEvent* OnUnlocked, ShopEvent* onSelected,
               UnlockType unlType, DataSystem::IntValue* currency, SelectedShopItemBlade* mySelected);
  ShopItem* MeUnlocked() { return this; }

  int item_ID() const override { return ID; }
  const std::string& myName() const override { return Name; }
  int myPrice() const override { return Price; }
  std::shared_ptr<engine::Texture> myIcon() const override { return myTexture; }
  void SetmyIcon(std::shared_ptr<engine::Texture> t) override { myTexture = std::move(t); }
  std::shared_ptr<engine::Sprite> MyIconSprite() const override { return icon; }
  const engine::Prefab* myGameObject() const override { return item; }
  engine::ResponseList<>& myOnClickedAction() override { return OnClickedAction; }
  void SetmyOnClickedAction(engine::ResponseList<>::Call call) override {
    OnClickedAction.AddPersistent(std::move(call));
  }
  UnlockType MyUnlockedType() const override { return unlockType; }
  DataSystem::IntValue* SelectedItem() const override { return selectedItem; }
  void SetSelectedItem(DataSystem::IntValue* v) override { selectedItem = v; }
  bool Unlocked() const override { return unlocked; }
  void SetUnlocked(bool on) override { unlocked = on; }
  void Unlock() override;
  void Buy() override;
  std::array<engine::Vector3, 2> GetMyRotPos() const override { return {}; }

  bool HasClickActions() const { return OnClickedAction.persistentCount() > 0; }
  void RunClickActions() { OnClickedAction.Invoke(); }

 private:
  void SelectMe();
};

}  // namespace ShopUI
