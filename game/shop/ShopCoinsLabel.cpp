/*
 * Draws the balance once on enable, then again from the value itself whenever it reports a change.
 */
#include "game/shop/ShopCoinsLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/data/IntValue.h"

namespace ShopUI {

void ShopCoinsLabel::OnEnable() {
  if (coins) Listen(coins->MyValueChanged, [this](int) { Show(); });
  Show();
}

void ShopCoinsLabel::Show() {
  if (label && coins) label->SetText(std::to_string(coins->MyValue()));
}

}  // namespace ShopUI
