/*
 * Turns each call into one page object: it takes the template or a copy, names and places it, lets
 * its PageHandler lay out the products and passes the random-unlock settings to its PageManager. A
 * page lacking either component skips that part.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Screen.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageManager.h"

namespace ShopUI {

void ShopManager::Awake() {
  if (!page) engine::Debug::LogError("ShopManager on '" + gameObject().name() + "': page is not set");
  if (!pageHolder)
    engine::Debug::LogError("ShopManager on '" + gameObject().name() + "': pageHolder is not set");
}

engine::GameObject* ShopManager::MakePages(const std::vector<IProduct*>& products, bool randomAssign,
                                           DataSystem::IntValue* randomAvailabilityCUrrency,
                                           int randomAvailabilityCost, bool extraMoney) {
  ScreenWidth = engine::Screen::width();
  ScreenHeight = engine::Screen::height();
  if (!page) return nullptr;
  const float z = pageHolder ? pageHolder->position().z : 0;
  engine::GameObject* made = page;
  // By the second call the template is itself the first page, already renamed, placed and set up,
  // and the copy is made from it in that state.
  if (counter > 0) made = engine::Instantiate(page, {}, {}, pageHolder);
  if (!made) return nullptr;
  // For a template called Page the names are Page, Page 1, Page 2.
  made->SetName(page->name() + (counter > 0 ? " " + std::to_string(counter) : std::string()));
  made->transform().SetLocalPosition({0, 0, z});
  if (auto* layout = made->GetComponent<PageHandler>()) layout->SetUpPageItemsFixedCR(products);
  if (auto* manager = made->GetComponent<PageManager>()) {
    manager->SetMyBuyStyle(randomAssign);
    manager->randomAvailabilityCurrency = randomAvailabilityCUrrency;
    manager->availabilityCost = randomAvailabilityCost;
    manager->SetGetExtraMoney(extraMoney);
  }
  // Counted only once a page exists, so a call that returns null leaves the next one its number.
  ++counter;
  ++pageCount;
  return made;
}

}  // namespace ShopUI
