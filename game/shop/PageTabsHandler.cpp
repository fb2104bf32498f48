/*
 * Creates a tab for each child of pagesHolder and keeps one page active at a time. Each enable
 * makes the tabs if they do not exist yet, then opens the page estimated from the selected knife's
 * id. EnableThisPage is the common end of that path and of a tab's tap, and sets pages and tab
 * colours together.
 */
#include "game/shop/PageTabsHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/PageTabBTN.h"
#include "game/shop/ShopData.h"

namespace ShopUI {

// Estimates the tab by proportion, as if ids were spread evenly over the pages. With a maxId of 35
// and 4 tabs, id 17 gives 1.94 and so tab 1; id 35 gives 4, which the clamp brings back to 3.
int PageTabsHandler::TabFor(int id, int maxId, int tabs) {
  if (tabs <= 0) return 0;
  const int tab = maxId > 0 ? static_cast<int>(float(id) / float(maxId) * float(tabs)) : 0;
  return std::clamp(tab, 0, tabs - 1);
}

// Centres the row on 0, from -spacer * n to +spacer * n: three tabs with spacer 100 stand at -300,
// 0 and 300. A lone tab returns early, as n - 1 would be zero.
float PageTabsHandler::TabX(int i, int n, float spacer) {
  if (n <= 1) return 0;
  return -spacer * float(n) + 2 * spacer * float(n) * float(i) / float(n - 1);
}

std::vector<engine::GameObject*> PageTabsHandler::Pages() const {
  std::vector<engine::GameObject*> out;
  if (pagesHolder)
    for (engine::Transform* c : pagesHolder->children()) out.push_back(&c->gameObject());
  return out;
}

void PageTabsHandler::OnEnable() {
  if (!tabsCreated) CreateTabs();
  OnKnifeUnlocked();
}

void PageTabsHandler::CreateTabs() {
  if (!sd) sd = engine::FindObjectOfType<ShopData>(true);
  if (!pageTab) {
    engine::Debug::LogError("PageTabsHandler on '" + gameObject().name() + "': pageTab is not set");
    return;
  }
  const std::vector<engine::GameObject*> pages = Pages();
  const int n = static_cast<int>(pages.size());
  if (n == 0) return;  // the pages are not built yet; the next enable tries again
  tabsCreated = true;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* made = engine::Instantiate(*pageTab, {}, {}, &transform());
    auto* tab = made->GetComponent<PageTabBTN>();
    if (!tab) continue;
    made->SetName("PageTab" + std::to_string(i));
    engine::RectTransform::Of(*made).SetAnchoredPosition({TabX(i, n, spacer), 0});
    tab->myIndex = i;
    tab->pageTabHandler = this;
    // Page names are matched by position, so myPages must be in the same order as the children of
    // pagesHolder.
    if (sd && i < static_cast<int>(sd->myPages.size())) tab->SetPageName(sd->myPages[i]->pageName);
    myTabs.push_back(tab);
  }
}

void PageTabsHandler::OnKnifeUnlocked() {
  if (myTabs.empty()) return;
  const int id = sd && sd->selectedShopItemBlade ? sd->selectedShopItemBlade->MyValue() : 0;
  EnableThisPage(TabFor(id, sd ? sd->GetMaxItemID() : 0, static_cast<int>(myTabs.size())));
}

void PageTabsHandler::EnableThisPage(int pageId) {
  const std::vector<engine::GameObject*> pages = Pages();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i]->SetActive(i == pageId);
  // Compares myIndex and not the position in myTabs, which can differ when a tab was skipped
  // during creation.
  for (PageTabBTN* tab : myTabs) tab->SetSelected(tab->myIndex == pageId);
}

}  // namespace ShopUI
