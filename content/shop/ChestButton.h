#pragma once
// The chest buttons of the shop's chest panel and of the level's chest page: each takes one
// key and opens once, paying a purse of coins, or a knife of the Legend page for the last key.
#include <memory>

#include "engine/ui/Image.h"

namespace ShopUI {
class ShopPageItemHandler;
}

namespace content::shop {

// What a chest shows: closed, opened on a knife, opened on coins.
struct ChestPictures {
  std::shared_ptr<engine::Sprite> closed, knife, money;
  // The pictures never change, so every chest of every level shows the same three.
  static const ChestPictures& Shared();

 private:
  static inline std::shared_ptr<const ChestPictures> shared_;
};
ChestPictures MakeChestPictures();

// Makes `image` a chest button that pays into "MainScore" and takes from "ChestKeys".
ShopUI::ShopPageItemHandler* EquipChest(engine::Image& image, const ChestPictures& pictures);

}  // namespace content::shop
