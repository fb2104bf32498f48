/*
 * Shows one tab's name and colour and passes a tap on to the PageTabsHandler, which in turn calls
 * SetSelected on its tabs.
 */
#include "game/shop/PageTabBTN.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LocalizationUIText.h"
#include "game/shop/PageTabsHandler.h"

namespace ShopUI {

void PageTabBTN::SetPageName(const std::string& name) {
  pageName = name;
  if (!pageTabName) return;
  // The page name is the tab's translation key.
  if (auto* text = pageTabName->GetComponent<LocalizationUIText>()) {
    text->key = name;
    text->Localise();
  } else {
    pageTabName->SetText(name);
  }
}

void PageTabBTN::SetSelected(bool on) {
  selectedPage = on;
  ApplyColor();
}

void PageTabBTN::ApplyColor() {
  if (myImg) myImg->SetColor(selectedPage ? selectedColor : notSelectedColor);
}

void PageTabBTN::TabClicked() {
  if (!pageTabHandler) pageTabHandler = GetComponentInParent<PageTabsHandler>();
  if (pageTabHandler) pageTabHandler->EnableThisPage(myIndex);
  // Reordering the siblings does not change which page a tab opens, because that depends on
  // myIndex and not on the tab's place among them.
  transform().SetAsLastSibling();
}

}  // namespace ShopUI
