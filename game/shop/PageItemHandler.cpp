/*
 * Binds one product to the button's images and price text and redraws them when the selection or
 * the shop changes. SetConsumable stores the product and sets its icon and price; Draw runs it
 * again and then lays the selected, owned or locked look over the result. A tap changes the
 * product first and raises OnShopRefresh after, and the listener set in OnEnable brings that event
 * back to Draw, here and on other enabled buttons that share it.
 */
#include "game/shop/PageItemHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/shop/IProduct.h"
#include "game/shop/PageManager.h"

namespace ShopUI {

namespace {
void Show(engine::Image* image, bool on) {
  if (image) image->gameObject().SetActive(on);
}
}  // namespace

void PageItemHandler::OnEnable() {
  // Looked up before the first draw, because Draw reads the page's extraMoneyRW to decide on the
  // price image.
  pgm = GetComponentInParent<PageManager>();
  if (OnShopRefresh) Listen(OnShopRefresh->OnRaiseInt, [this](int id) { EnableSelection_2(id); });
  if (selectedItem) Listen(selectedItem->MyValueChanged, [this](int) { EnableSelection(); });
  EnableSelection();
}

void PageItemHandler::SetMyAnchors(float xMin, float yMin, engine::RectTransform* element) {
  if (!element) return;
  element->SetAnchors({xMin, yMin}, {xMin, yMin});
  element->SetAnchoredPosition({0, 0});
}

void PageItemHandler::ShowIcon() {
  if (!img_icon || !myProduct) return;
  // The rendered icon wins over the authored sprite; with neither, the image keeps what it shows.
  if (auto icon = myProduct->myIcon())
    img_icon->SetTexture(icon);
  else if (auto sprite = myProduct->MyIconSprite())
    img_icon->SetSprite(sprite);
}

void PageItemHandler::SetConsumable(IProduct* product) {
  myProduct = product;
  if (!product) return;
  itemUnlocked = product->Unlocked();
  unlockType = product->MyUnlockedType();
  ShowIcon();
  // A price of zero or less is treated like an owned knife here: no lock and no price.
  if (itemUnlocked || product->myPrice() <= 0) {
    Show(img_Lockedicon, false);
    Show(img_lockedShowPrice, false);
    if (txt_price) txt_price->SetText("");
  } else {
    if (txt_price) txt_price->SetText(" " + std::to_string(product->myPrice()));
    Show(img_lockedShowPrice, true);
    Show(img_unlockedShowUse, false);
  }
  // Runs after both branches so that a CustomUnlock knife hides its price text even when a price
  // was just written.
  if (txt_price) txt_price->gameObject().SetActive(unlockType != UnlockType::CustomUnlock);
}

void PageItemHandler::Draw(bool selected) {
  if (!myProduct) return;
  // Ownership may have changed elsewhere (a gift, the roulette, a video).
  SetConsumable(myProduct);
  if (myProduct->Unlocked() && selected) {
    Show(img_selectionImage, true);
    Show(img_unlockedShowUse, false);
    if (img_background) img_background->SetColor(selectedItemColor);
    return;
  }
  Show(img_selectionImage, false);
  if (myProduct->Unlocked()) {
    Show(img_unlockedShowUse, true);
    Show(img_lockedShowPrice, false);
  } else {
    Show(img_unlockedShowUse, false);
    Show(img_Lockedicon, true);
    // Overrides what SetConsumable chose: a locked knife keeps its price image only on a page with
    // extraMoneyRW on.
    Show(img_lockedShowPrice, pgm && pgm->extraMoneyRW);
  }
  if (img_background) img_background->SetColor(normalItemColor);
}

void PageItemHandler::EnableSelection() {
  Draw(myProduct && selectedItem && selectedItem->MyValue() == myProduct->item_ID());
}

// Ignores the id sent with the event and compares with the product's own SelectedItem, whereas
// EnableSelection uses the value wired to this button.
void PageItemHandler::EnableSelection_2(int) {
  DataSystem::IntValue* own = myProduct ? myProduct->SelectedItem() : nullptr;
  Draw(myProduct && own && own->MyValue() == myProduct->item_ID());
}

void PageItemHandler::RaiseRefresh() {
  if (OnShopRefresh) OnShopRefresh->RaiseInt(selectedItem ? selectedItem->MyValue() : 0);
}

void PageItemHandler::OnButtonClickedInvoker() {
  if (!myProduct) return;
  if (unlockType == UnlockType::CurrencyUnlock) {
    // Called for owned and locked knives alike, so what a tap on an owned one does is up to the
    // product.
    myProduct->Buy();
  } else if (!myProduct->Unlocked()) {
    RaiseRefresh();
    return;
  } else {
    myProduct->Unlock();
  }
  SetConsumable(myProduct);
  RaiseRefresh();
}

void PageItemHandler::OnboardingUnlock() {
  if (!myProduct) return;
  myProduct->Unlock();
  SetConsumable(myProduct);
}

void PageItemHandler::CustomUnlock() {
  if (!myProduct) return;
  // Ownership is set before the click calls run, so they already find the knife unlocked.
  if (!myProduct->Unlocked()) myProduct->SetUnlocked(true);
  if (myProduct->myOnClickedAction().persistentCount() > 0) myProduct->myOnClickedAction().Invoke();
  SetConsumable(myProduct);
}

// Blip uses img_background without a test of its own, so the check has to stay here.
void PageItemHandler::ColorBlip() {
  if (img_background && gameObject().activeInHierarchy()) StartCoroutine(Blip());
}

engine::Routine PageItemHandler::Blip() {
  img_background->SetColor(blipColor);
  co_await engine::WaitForSeconds{0.12f};
  // Draws from the current state instead of restoring the old colour, so an unlock or selection
  // made during the 0.12 seconds is kept.
  EnableSelection();
}

}  // namespace ShopUI
