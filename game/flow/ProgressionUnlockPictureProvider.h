#pragma once
// Shows the icon of the selected knife (the run-time icon, else the authored sprite).
//
// Editor wiring: knifeDisplayImage, selectedShopItemID.
#include "engine/core/Component.h"

class UnlockedItemsScriptableObject;
namespace engine {
class Image;
}
namespace DataSystem {
class FloatValue;
class IntValue;
}  // namespace DataSystem
namespace ShopUI {
class PageScriptableObject;
class ShopData;
}  // namespace ShopUI

class ProgressionUnlockPictureProvider : public engine::Component {
 public:
  engine::Image* knifeDisplayImage = nullptr;
  ShopUI::PageScriptableObject* page = nullptr;
  UnlockedItemsScriptableObject* unlockedKnives = nullptr;
  DataSystem::IntValue* selectedShopItemID = nullptr;
  DataSystem::FloatValue* knifeUnlockProgression = nullptr;

  void Start() override;
  void OnKnifeUnlocked();

 private:
  void Show();
  ShopUI::ShopData* shop_ = nullptr;
};
