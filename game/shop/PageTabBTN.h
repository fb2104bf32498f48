#pragma once
// One tab of the shop: a tap shows its page and brings the tab to the front.
//
// Editor wiring: myImg, pageTabName, colours; the handler sets myIndex and the name.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine

namespace ShopUI {

class PageTabsHandler;

class PageTabBTN : public engine::Component {
 public:
  PageTabsHandler* pageTabHandler = nullptr;
  engine::Image* myImg = nullptr;
  engine::TextBase* pageTabName = nullptr;
  std::string pageName;
  int myIndex = 0;
  engine::Color selectedColor{1.0f, 0.55f, 0.18f, 1};
  engine::Color notSelectedColor{0.72f, 0.76f, 0.84f, 1};
  bool selectedPage = false;

  void OnEnable() override { ApplyColor(); }
  const std::string& PageName() const { return pageName; }
  void SetPageName(const std::string& name);
  void SetSelected(bool on);
  void TabClicked();

 private:
  void ApplyColor();
};

}  // namespace ShopUI
