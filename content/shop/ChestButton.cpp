/*
 * Draws three small chest sprites in code and turns an image into a working chest. EquipChest puts
 * the button and the item handler on the image's own object and connects them, so a click goes
 * straight to the handler. Keys, coins and the prize page are shared assets, which lets all chests
 * draw on the same stock.
 */
#include "content/shop/ChestButton.h"

#include <string>

#include "content/Wiring.h"
#include "content/shop/KnifeCatalogue.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopPageItemHandler.h"

namespace content::shop {

namespace {

// A chest's picture: a body with a band and a lock.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color body, engine::Color band) {
  auto tex = std::make_shared<engine::Texture>(16, 16);
  tex->Fill(body);
  for (int x = 0; x < 16; ++x)
    for (int y = 9; y < 11; ++y) tex->SetPixel(x, y, band);
  // The lock is 2 x 3 pixels and ends at row 8, right below the band that starts at row 9, so the
  // two join up.
  for (int x = 7; x < 9; ++x)
    for (int y = 6; y < 9; ++y) tex->SetPixel(x, y, band);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = tex;
  sprite->name = name;
  return sprite;
}

}  // namespace

ChestPictures MakeChestPictures() {
  return {Picture("ChestClosed", {0.62f, 0.38f, 0.2f, 1}, {1.0f, 0.78f, 0.25f, 1}),
          Picture("ChestKnife", {0.55f, 0.36f, 0.9f, 1}, {1, 1, 1, 1}),
          Picture("ChestCoins", {1.0f, 0.78f, 0.25f, 1}, {0.2f, 0.72f, 0.36f, 1})};
}

const ChestPictures& ChestPictures::Shared() {
  // Built on the first call and then kept, so the returned reference stays valid between levels.
  if (!shared_) shared_ = std::make_shared<const ChestPictures>(MakeChestPictures());
  return *shared_;
}

ShopUI::ShopPageItemHandler* EquipChest(engine::Image& image, const ChestPictures& pictures) {
  auto* button = image.gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(&image);
  auto* chest = image.gameObject().AddComponent<ShopUI::ShopPageItemHandler>();
  chest->myRectTransform = &engine::RectTransform::Of(image.gameObject());
  // Icon and button are one object here, so moving or scaling the icon does the same to the whole
  // button.
  chest->myImageRectTransform = chest->myRectTransform;
  chest->img_icon = &image;
  chest->spr_ChestIconClosed = pictures.closed;
  chest->spr_Rewarded = pictures.knife;
  chest->rewardsMoney = pictures.money;
  chest->randomMoneyValue = {50, 100, 150, 200, 300};
  chest->chestKeys = Int("ChestKeys");
  chest->chestPageItems = Db().Get<ShopUI::PageScriptableObject>(PageAssetName(kPages - 1).c_str());
  // The same asset the shop pages use as currency, so coins from a chest can be spent there.
  chest->moneyCurrency = Int("MainScore");
  button->onClick.AddPersistent(chest, &ShopUI::ShopPageItemHandler::OnButtonClickedInvoker);
  return chest;
}

}  // namespace content::shop
