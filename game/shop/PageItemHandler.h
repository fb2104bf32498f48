#pragma once
// A knife's button on a shop page: its icon and either the price, the use mark or the
// selection frame. A tap buys (coin pages) or re-selects an owned knife (gift pages; a
// locked gift knife only refreshes the shop), then raises the refresh event with the
// selected id. It redraws on every refresh.
//
// Editor wiring: myRectTransform, myImageRectTransform, the img_* images, txt_price,
// OnShopRefresh, selectedItem; colours.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/shop/IPageItemHandler.h"
#include "game/shop/UnlockType.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine
namespace DataSystem {
class GameEvent;
class IntValue;
}  // namespace DataSystem

namespace ShopUI {

class PageManager;

class PageItemHandler : public engine::Component, public IPageItemHandler, public IConsumable {
 public:
  engine::RectTransform* myRectTransform = nullptr;
  engine::RectTransform* myImageRectTransform = nullptr;
  engine::Image* img_selectionImage = nullptr;
  engine::Image* img_lockedShowPrice = nullptr;
  engine::Image* img_unlockedShowUse = nullptr;
  engine::Image* img_background = nullptr;
  engine::Image* img_icon = nullptr;
  engine::Image* img_Lockedicon = nullptr;
  engine::TextBase* txt_price = nullptr;
  DataSystem::GameEvent* OnShopRefresh = nullptr;
  IProduct* myProduct = nullptr;
  bool itemUnlocked = false;
  UnlockType unlockType = UnlockType::CurrencyUnlock;
  DataSystem::IntValue* selectedItem = nullptr;
  PageManager* pgm = nullptr;
  engine::Color selectedItemColor{1.0f, 0.86f, 0.45f, 1};
  engine::Color normalItemColor{0.93f, 0.95f, 0.98f, 1};
  // The flash of the roulette.
  engine::Color blipColor{1.0f, 0.55f, 0.18f, 1};

  void OnEnable() override;

  engine::RectTransform* MyRectTransform() const override { return myRectTransform; }
  engine::RectTransform* MyImageRectTransform() const override { return myImageRectTransform; }
  void SetMyAnchors(float xMin, float yMin, engine::RectTransform* element) override;
  IConsumable* GetMyIConsumable() override { return this; }
  void SetConsumable(IProduct* product) override;

  void EnableSelection();
  void EnableSelection_2(int idOfSelected);
  void OnButtonClickedInvoker();
  void OnboardingUnlock();
  void CustomUnlock();
  // A short flash of the background (the roulette's tick).
  void ColorBlip();

 private:
  void Draw(bool selected);
  void ShowIcon();
  void RaiseRefresh();
  engine::Routine Blip();
};

}  // namespace ShopUI
