#pragma once
// Fills the next knife's silhouette by a share of each finished level: a full share is
// 1 / maxFillLevelsToUnlock of a knife. When the bar is full the knife is unlocked in the
// shop, selected, and the bar restarts empty on the next knife; after the last knife the
// display retires (allItemsUnlocked). Routines started close together add their shares.
//
// Editor wiring: percentageTextKnifeFIll, fillUpImage, maskKnifeIcon, knifeMask,
// fillUpTime, maxFillLevelsToUnlock, knifeTotlUnlockProgress, currentFIllUpPercentage,
// unlockedKnife, selectedItemBlade, allItemsUnlocked; OnUnlocked.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResponseList.h"

namespace engine {
class Image;
class Mask;
class RectTransform;
class TextBase;
}  // namespace engine
namespace DataSystem {
class BoolValue;
class FloatValue;
class IntValue;
}  // namespace DataSystem
namespace ShopUI {
class PageScriptableObject;
class ShopData;
}  // namespace ShopUI

class KnifeMaskFIllUpUIHandler : public engine::Component {
 public:
  engine::ResponseList<> OnUnlocked;
  engine::TextBase* percentageText = nullptr;
  engine::TextBase* percentageTextKnifeFIll = nullptr;
  engine::Image* fillUpImage = nullptr;
  engine::Image* maskKnifeIcon = nullptr;
  engine::Mask* knifeMask = nullptr;
  engine::GameObject* fillUpImagegameObject = nullptr;
  engine::GameObject* backgroundImage = nullptr;
  engine::RectTransform* knifeMaxFillUpHolder = nullptr;
  float fillUpTime = 1;
  DataSystem::IntValue* maxFillLevelsToUnlock = nullptr;
  DataSystem::FloatValue* knifeTotlUnlockProgress = nullptr;
  DataSystem::FloatValue* currentFIllUpPercentage = nullptr;
  DataSystem::IntValue* unlockedKnife = nullptr;
  DataSystem::IntValue* selectedItemBlade = nullptr;
  ShopUI::PageScriptableObject* page = nullptr;
  DataSystem::BoolValue* allItemsUnlocked = nullptr;
  // With every knife unlocked the display goes straight on to the game scene; a display
  // that sits on a screen with its own way on leaves that to the screen.
  bool loadGameSceneWhenAllUnlocked = true;

  void Awake() override;
  void Start() override;
  void StartFillUpWorker();
  void OnFillUpMorePlyaed();
  void RefreshShop();

 private:
  engine::Routine FillUp();
  ShopUI::ShopData* FindShop();
  void ShowKnifeIcon();
  ShopUI::ShopData* shop_ = nullptr;
  float startShare_ = 0;
  bool unlocked_ = false;
};
