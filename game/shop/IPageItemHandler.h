#pragma once
// What a page's grid needs of an item button, and what the catalogue hands it.
namespace engine {
class RectTransform;
}

namespace ShopUI {

class IProduct;

class IConsumable {
 public:
  virtual ~IConsumable() = default;
  virtual void SetConsumable(IProduct* product) = 0;
};

class IPageItemHandler {
 public:
  virtual ~IPageItemHandler() = default;
  virtual engine::RectTransform* MyRectTransform() const = 0;
  virtual engine::RectTransform* MyImageRectTransform() const = 0;
  // Puts both anchors of `element` at (xMin, yMin) with no offset.
  virtual void SetMyAnchors(float xMin, float yMin, engine::RectTransform* element) = 0;
  virtual IConsumable* GetMyIConsumable() = 0;
};

}  // namespace ShopUI
