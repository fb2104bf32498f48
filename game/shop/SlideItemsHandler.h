#pragma once
// The carousel's swipe control: a horizontal drag past `distanceTrasshold` moves the
// items holder with the finger; `CalculateClosestPointToMiddle` makes the item nearest to
// the control the one in view (ties keep the earlier item).
//
// Editor wiring: itemsHolder, myRect, inShopSelectedWeapon, sensitivity, yOffset,
// distanceTrasshold.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
struct Finger;
class RectTransform;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class ShopItemsHandler;

class SlideItemsHandler : public engine::Component {
 public:
  engine::Transform* itemsHolder = nullptr;
  engine::RectTransform* myRect = nullptr;
  bool pressed = false;
  engine::Vector2 startPosition{};
  int closest = 0, currentClosest = 0, currentTested = 0;
  float spacingg = 1500;
  engine::Vector2 lerpToThisPosition{};
  ShopItemsHandler* shopItems = nullptr;
  DataSystem::IntValue* inShopSelectedWeapon = nullptr;
  std::array<float, 3> pageXValues{};
  float sensitivity = 2;
  float yOffset = 0;
  float distanceTrasshold = 20;
  float distanceCounter = 0;
  float offset = 0;

  void OnEnable() override;
  void CalculateClosestPointToMiddle();
  void PageXPositionsCounter();
  void OnFingerDown(const engine::Finger& f);
  void OnFingerUpdate(const engine::Finger& f);
  void OnFingerUp(const engine::Finger& f);

 private:
  std::vector<engine::Transform*> Items() const;
};

}  // namespace ShopUI
