#pragma once
// A sellable catalogue item as the shop's buttons, icon generators and offers see it.
#include <array>
#include <memory>
#include <string>

#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"
#include "game/shop/UnlockType.h"

namespace engine {
struct Prefab;
struct Sprite;
class Texture;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

namespace ShopUI {

class IProduct {
 public:
  virtual ~IProduct() = default;
  virtual int item_ID() const = 0;
  virtual const std::string& myName() const = 0;
  virtual int myPrice() const = 0;
  // The icon rendered at run time; null until its generator has drawn it.
  virtual std::shared_ptr<engine::Texture> myIcon() const = 0;
  virtual void SetmyIcon(std::shared_ptr<engine::Texture> icon) = 0;
  virtual std::shared_ptr<engine::Sprite> MyIconSprite() const = 0;
  // The knife's model template.
  virtual const engine::Prefab* myGameObject() const = 0;
  virtual engine::ResponseList<>& myOnClickedAction() = 0;
  // Adds to the list; the calls already there stay.
  virtual void SetmyOnClickedAction(engine::ResponseList<>::Call call) = 0;
  virtual UnlockType MyUnlockedType() const = 0;
  virtual DataSystem::IntValue* SelectedItem() const = 0;
  virtual void SetSelectedItem(DataSystem::IntValue* value) = 0;
  virtual bool Unlocked() const = 0;
  virtual void SetUnlocked(bool on) = 0;
  virtual void Unlock() = 0;
  virtual void Buy() = 0;
  // Local position (entry 0) and Euler rotation (entry 1) of the icon camera's subject.
  virtual std::array<engine::Vector3, 2> GetMyRotPos() const = 0;
};

}  // namespace ShopUI
