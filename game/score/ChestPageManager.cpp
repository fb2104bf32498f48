/*
 * Prepares the chest page once, in Start. It looks up the page's manager and handler, sizes the
 * grid area, gives the handler the products and copies the random and cost settings from chestPage
 * to the manager. Without page or chestPage it stops early, while the other references are
 * optional.
 */
#include "game/score/ChestPageManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageManager.h"
#include "game/shop/PageScriptableObject.h"

void ChestPageManager::Start() {
  ScreenWidth = static_cast<float>(engine::Screen::width());
  ScreenHeight = static_cast<float>(engine::Screen::height());
  if (!page || !chestPage) {
    engine::Debug::LogError(gameObject().name() + ": ChestPageManager needs page and chestPage");
    return;
  }
  // A reference that is already set is kept; the search only fills a gap.
  if (!pmanager) pmanager = page->GetComponentInChildren<ShopUI::PageManager>(true);
  if (!pHandler) pHandler = page->GetComponentInChildren<ShopUI::PageHandler>(true);
  std::vector<ShopUI::IProduct*> products;
  // Iterates by reference because the stored addresses must point at the items in chestPage;
  // addresses of loop copies would dangle.
  for (ShopUI::ShopItem& item : chestPage->myItems) products.push_back(&item);
  if (pageSetup) {
    const engine::Canvas* canvas = pageSetup->canvas();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // Dividing by the canvas scale turns pixels into canvas units: a 1080-pixel width at scale 2
    // gives 0.9 * 1080 / 2 = 486.
    pageSetup->SetSizeDelta({0.9f * ScreenWidth / scale, 0.7f * ScreenHeight / scale});
  }
  if (pageHolder) page->transform().SetLocalPosition({0, 0, pageHolder->position().z});
  if (pHandler) pHandler->SetUpPageItemsFixedCR(products);
  if (pmanager) {
    pmanager->randomSelect = chestPage->randomAssign;
    pmanager->randomAvailabilityCurrency = chestPage->randomAvailabilityCurrency;
    pmanager->availabilityCost = chestPage->availabilityCost;
  }
}
