/*
 * Finds the shop, looks up the item whose id is in selectedShopItemID, and puts its picture on the
 * image.
 */
#include "game/flow/ProgressionUnlockPictureProvider.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/data/IntValue.h"
#include "game/shop/ShopData.h"
#include "game/shop/ShopItem.h"

void ProgressionUnlockPictureProvider::Start() {
  shop_ = engine::FindObjectOfType<ShopUI::ShopData>(true);
  Show();
}

void ProgressionUnlockPictureProvider::OnKnifeUnlocked() {
  // Searches again only if Start found no shop.
  if (!shop_) shop_ = engine::FindObjectOfType<ShopUI::ShopData>(true);
  Show();
}

void ProgressionUnlockPictureProvider::Show() {
  // With a reference missing or an unknown id, the image keeps its present picture.
  if (!shop_ || !knifeDisplayImage || !selectedShopItemID) return;
  ShopUI::ShopItem* item = shop_->GetItemById(selectedShopItemID->MyValue());
  if (!item) return;
  if (auto picture = item->myIcon())
    knifeDisplayImage->SetTexture(picture);
  else if (item->icon)
    knifeDisplayImage->SetSprite(item->icon);
}
