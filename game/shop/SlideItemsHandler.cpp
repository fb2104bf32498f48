/*
 * Lets a finger drag a row of items sideways and finds the item nearest to this control. Finger
 * events registered on enabling drive the drag, while a separate calculation publishes the nearest
 * item's index as the selected weapon and stores a target position. The item list is rebuilt from
 * the holder's children at each use, so it follows changes to them.
 */
#include "game/shop/SlideItemsHandler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/data/IntValue.h"
#include "game/shop/ShopItemsHandler.h"

namespace ShopUI {

std::vector<engine::Transform*> SlideItemsHandler::Items() const {
  std::vector<engine::Transform*> out;
  if (itemsHolder)
    for (engine::Transform* c : itemsHolder->children()) out.push_back(c);
  return out;
}

void SlideItemsHandler::OnEnable() {
  if (!shopItems) shopItems = GetComponentInChildren<ShopItemsHandler>();
  engine::Input& in = engine::Input::Instance();
  Listen(in.onFingerDown, [this](const engine::Finger& f) { OnFingerDown(f); });
  Listen(in.onFingerUpdate, [this](const engine::Finger& f) { OnFingerUpdate(f); });
  Listen(in.onFingerUp, [this](const engine::Finger& f) { OnFingerUp(f); });
  spacingg = 0;
  const std::vector<engine::Transform*> items = Items();
  if (!items.empty()) offset = (transform().position() - items[0]->position()).magnitude();
}

void SlideItemsHandler::OnFingerDown(const engine::Finger& f) {
  pressed = true;
  startPosition = f.screenPosition;
}

void SlideItemsHandler::OnFingerUpdate(const engine::Finger& f) {
  if (Items().size() < 2 || !itemsHolder) return;
  const float dx = f.scaledDelta.x * sensitivity;
  // Absolute travel is summed, so moving back and forth also counts towards the threshold. With
  // sensitivity 2 and threshold 20, two updates of 6 give 12, then 24: only the second moves the
  // holder, and by its own 12.
  distanceCounter += std::fabs(dx);
  if (distanceCounter > distanceTrasshold)
    itemsHolder->SetLocalPosition(itemsHolder->localPosition() + engine::Vector3{dx, yOffset, 0});
}

void SlideItemsHandler::OnFingerUp(const engine::Finger&) {
  distanceCounter = 0;
  pressed = false;
}

void SlideItemsHandler::CalculateClosestPointToMiddle() {
  const std::vector<engine::Transform*> items = Items();
  if (items.size() < 2) return;
  spacingg = std::fabs(items[0]->position().x - items[1]->position().x);
  offset = (transform().position() - items[0]->position()).magnitude();
  const engine::Vector3 me = transform().position();
  int best = 0;
  float bestDistance = (items[0]->position() - me).magnitude();
  for (int i = 1; i < static_cast<int>(items.size()); ++i) {
    currentTested = i;
    const float d = (items[i]->position() - me).magnitude();
    if (d < bestDistance) best = i, bestDistance = d;
  }
  closest = best;
  // The value is written only when the index changes; currentClosest starts at 0, so a first
  // result of 0 writes nothing.
  if (best != currentClosest) {
    currentClosest = best;
    if (inShopSelectedWeapon) inShopSelectedWeapon->SetMyValue(best);
  }
  // Offset 3000, spacing 1500 and item 2 give x = 0.
  lerpToThisPosition = {offset - spacingg * static_cast<float>(best), 0};
}

void SlideItemsHandler::PageXPositionsCounter() {
  const std::vector<engine::Transform*> items = Items();
  for (size_t i = 0; i < items.size() && i < pageXValues.size(); ++i) pageXValues[i] = items[i]->position().x;
}

}  // namespace ShopUI
