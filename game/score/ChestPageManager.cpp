#include "game/score/ChestPageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"

void ChestPageManager::Start() {
  ScreenWidth = static_cast<float>(engine::Screen::width());
  ScreenHeight = static_cast<float>(engine::Screen::height());
  if (!chestKeys) engine::Debug::LogError(gameObject().name() + ": ChestPageManager has no chestKeys");
  if (pageSetup) {
    const engine::Canvas* canvas = pageSetup->canvas();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    pageSetup->SetSizeDelta({0.9f * ScreenWidth / scale, 0.7f * ScreenHeight / scale});
  }
  if (page && pageHolder) page->transform().SetLocalPosition({0, 0, pageHolder->position().z});
  opened_.assign(chestButtons.size(), false);
  for (size_t i = 0; i < chestButtons.size(); ++i) {
    if (!chestButtons[i]) continue;
    engine::Ref<ChestPageManager> self(this);
    const int index = static_cast<int>(i);
    chestButtons[i]->onClick.AddListener([self, index] {
      if (self) self->OpenChest(index);
    });
  }
}

bool ChestPageManager::Opened(int index) const {
  return index >= 0 && index < static_cast<int>(opened_.size()) && opened_[index];
}

void ChestPageManager::OpenChest(int index) {
  if (index < 0 || index >= static_cast<int>(opened_.size()) || opened_[index]) return;
  if (!chestKeys || chestKeys->MyValue() <= 0) return;
  int held = 0;
  bool knife = false;
  if (chestKeys->MyValue() == 1) {
    std::vector<int> locked;
    for (int id : chestItems)
      if (!unlockedItems || !unlockedItems->Contains(id)) locked.push_back(id);
    if (!locked.empty()) {
      held = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
      if (unlockedItems) unlockedItems->AddId(held);
      knife = true;
    }
  }
  if (!knife && !randomMoneyValue.empty()) {
    // The coins of a chest go to the balance.
    const int coins = randomMoneyValue[engine::Random::Range(0, static_cast<int>(randomMoneyValue.size()))];
    if (mainScore) mainScore->SetMyValue(mainScore->MyValue() + coins);
    held = -coins;
  }
  opened_[index] = true;
  chestKeys->SetMyValue(chestKeys->MyValue() - 1);
  OnChestOpened.Invoke(index, held);
}
