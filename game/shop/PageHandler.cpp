/*
 * Fills a page's grid in one of two ways and keeps the buttons it used in displayItemsList.
 * SetUpPageItemsFixedCR empties that list, then either pairs the placed buttons with products or
 * calls BuildRuntimeGrid, which replaces the grid's children and records the measured spacing in
 * the itemsSpace fields. Awake only reports bad wiring; the later methods test it again and return
 * without building.
 */
#include "game/shop/PageHandler.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/IPageItemHandler.h"
#include "game/shop/PageItemHandler.h"

namespace ShopUI {

namespace {
std::string Fixed(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

void PageHandler::Awake() {
  if (!myRectTransform)
    engine::Debug::LogError("PageHandler on '" + gameObject().name() + "': myRectTransform is not set");
  if (runtimeScale && (columns < 2 || rows < 2))
    engine::Debug::LogError("PageHandler on '" + gameObject().name() +
                            "': a run-time grid needs two rows and two columns");
}

void PageHandler::SetUpPageItemsFixedCR(const std::vector<IProduct*>& products) {
  displayItemsList.clear();
  if (!myRectTransform) return;
  if (runtimeScale) {
    BuildRuntimeGrid();
    return;
  }
  // Counts products, not children: a child without an IPageItemHandler is skipped and uses up no
  // product. Products left over after the last button are not shown.
  size_t i = 0;
  const engine::Transform& grid = myRectTransform->transform();
  for (int c = 0; c < grid.childCount(); ++c) {
    engine::GameObject& child = grid.GetChild(c)->gameObject();
    auto* button = child.GetComponent<IPageItemHandler>();
    if (!button) continue;
    if (i >= products.size()) {
      engine::Debug::LogError("PageHandler on '" + gameObject().name() + "': more buttons than knives; '" +
                              child.name() + "' stays hidden");
      child.SetActive(false);
      continue;
    }
    displayItemsList.push_back(button);
    button->GetMyIConsumable()->SetConsumable(products[i++]);
  }
}

void PageHandler::BuildRuntimeGrid() {
  // A single row or column would make the spacing below 0 / 0. Returning here, before the
  // destruction, also leaves the existing children in place.
  if (!displayItem || columns < 2 || rows < 2) return;
  // Walks a copy of the child list, since destroying a child changes the list it belongs to.
  for (engine::Transform* child : std::vector<engine::Transform*>(myRectTransform->transform().children()))
    engine::DestroyImmediate(&child->gameObject());
  const float p = anchorPadding, q = 1 - p;
  const engine::Rect area = myRectTransform->rect();
  int count = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++count) {
      // Spreads the columns evenly from q to p. With padding 0.85 and three columns, x is 0.15,
      // 0.5 and 0.85; four rows give y as 0.15, 0.38, 0.62 and 0.85, so row 0 is the lowest.
      const float x = q + (p - q) * float(c) / float(columns - 1);
      const float y = q + (p - q) * float(r) / float(rows - 1);
      engine::GameObject* made = engine::Instantiate(*displayItem, {}, {}, &myRectTransform->transform());
      auto* button = made->GetComponent<PageItemHandler>();
      if (!button) continue;
      engine::RectTransform& rt = engine::RectTransform::Of(*made);
      button->SetMyAnchors(x, y, &rt);
      // The last number is read back from the RectTransform after SetMyAnchors, so the name shows
      // the wanted anchor beside the one really set.
      made->SetName("Cntr: " + std::to_string(count) + "|A-col " + std::to_string(c) + "  |I-row " +
                    std::to_string(r) + " " + Fixed(x) + " " + Fixed(y) +
                    " <NamedAssignedAnchor | real anchor > " + Fixed(x) + " " + Fixed(rt.anchorMin().x));
      // Local position of the button's centre in the grid area.
      const float lx = area.x + area.width * x, ly = area.y + area.height * y;
      if (c == columns - 1) itemsSpaceStartCoordinateX = lx;
      if (c == 0) itemsSpaceEndCoordinateX = lx;
      if (r == rows - 1) itemsSpaceStartCoordinateY = ly;
      if (r == 0) {
        itemsSpaceEndCoordinateY = ly;
        lowestANchor = ly;
        // Hangs the extra buttons off row 0 and keeps their own x. With area.y -400, height 800
        // and the default padding and offset, row 0 is at -280 and they go to -430.
        for (engine::RectTransform* extra : {randomSelectButton, getExtraMoneyButton})
          if (extra)
            extra->SetAnchoredPosition({extra->anchoredPosition().x, lowestANchor + extraButtonOffset});
      }
      // Recomputed for each cell, but final only at the last one, because the start coordinates
      // come from the last column and the last row.
      itemsSpaceTotalAmountX = itemsSpaceEndCoordinateX - itemsSpaceStartCoordinateX;
      itemSizeBasedOnSpacetotalAmountANdCoulmnsX = itemsSpaceTotalAmountX / float(columns);
      itemsSpaceTotalAmountY = itemsSpaceEndCoordinateY - itemsSpaceStartCoordinateY;
      itemSizeBasedOnSpacetotalAmountANdCoulmnsY = itemsSpaceTotalAmountY / float(rows);
      totalItemSizeBasedOnRowAndColumn = engine::Screen::width() < engine::Screen::height()
                                             ? itemSizeBasedOnSpacetotalAmountANdCoulmnsX
                                             : itemSizeBasedOnSpacetotalAmountANdCoulmnsY;
      displayItemsList.push_back(button);
    }
  }
  // A separate pass, since the size is not settled until the whole grid has been measured. The
  // images are square: one column's share on a portrait screen, one row's share otherwise.
  for (IPageItemHandler* b : displayItemsList)
    if (engine::RectTransform* img = b->MyImageRectTransform())
      img->SetSizeDelta({totalItemSizeBasedOnRowAndColumn, totalItemSizeBasedOnRowAndColumn});
}

}  // namespace ShopUI
