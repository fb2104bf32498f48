#pragma once
// Lays out one page's item buttons. With `runtimeScale` it builds a rows x columns grid
// of `displayItem` buttons anchored between `anchorPadding` and 1 - `anchorPadding` (at
// least two rows and two columns) and gives them no product; otherwise it hands the
// products to the buttons already placed under the grid area, in child order.
//
// Editor wiring: myRectTransform, displayItem (runtime grids), randomSelectButton,
// getExtraMoneyButton, columns, rows, anchorPadding, extraButtonOffset.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Prefab;
class RectTransform;
}  // namespace engine

namespace ShopUI {

class IPageItemHandler;
class IProduct;

class PageHandler : public engine::Component {
 public:
  int columns = 3, rows = 4;
  bool runtimeScale = false;
  float anchorPadding = 0.85f;
  float extraButtonOffset = -150;
  const engine::Prefab* displayItem = nullptr;
  std::vector<IPageItemHandler*> displayItemsList;
  engine::RectTransform* myRectTransform = nullptr;
  engine::RectTransform* randomSelectButton = nullptr;
  engine::RectTransform* getExtraMoneyButton = nullptr;
  float itemsSpaceStartCoordinateX = 0, itemsSpaceEndCoordinateX = 0;
  float itemsSpaceStartCoordinateY = 0, itemsSpaceEndCoordinateY = 0;
  float itemsSpaceTotalAmountX = 0, itemsSpaceTotalAmountY = 0;
  float itemSizeBasedOnSpacetotalAmountANdCoulmnsX = 0, itemSizeBasedOnSpacetotalAmountANdCoulmnsY = 0;
  float totalItemSizeBasedOnRowAndColumn = 0;
  float lowestANchor = 0;

  void Awake() override;
  void SetUpPageItemsFixedCR(const std::vector<IProduct*>& products);

 private:
  void BuildRuntimeGrid();
};

}  // namespace ShopUI
