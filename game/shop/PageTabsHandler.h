#pragma once
// The shop's row of tabs, one per page object under `pagesHolder`, made the first time
// the handler is enabled and spread over x = -spacer*n .. spacer*n. Each enable opens
// the tab of the selected knife: its id over the largest id, times the number of tabs.
//
// Editor wiring: pagesHolder, pageTab (tab template), sd, spacer.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Prefab;
class RectTransform;
}  // namespace engine

namespace ShopUI {

class PageTabBTN;
class ShopData;

class PageTabsHandler : public engine::Component {
 public:
  engine::Transform* pagesHolder = nullptr;
  engine::RectTransform* myRectTransform = nullptr;
  const engine::Prefab* pageTab = nullptr;
  std::vector<PageTabBTN*> myTabs;
  ShopData* sd = nullptr;
  bool tabsCreated = false;
  float spacer = 100;

  void OnEnable() override;
  void EnableThisPage(int pageId);
  void OnKnifeUnlocked();
  // The tab for knife `id` of `maxId`, over `tabs` tabs.
  static int TabFor(int id, int maxId, int tabs);
  // Local x of tab i of n.
  static float TabX(int i, int n, float spacer);

 private:
  void CreateTabs();
  std::vector<engine::GameObject*> Pages() const;
};

}  // namespace ShopUI
