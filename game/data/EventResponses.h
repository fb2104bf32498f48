/*
 * Gives each payload signature its own named class over engine::ResponseList, adding no members,
 * so all behaviour comes from the base. GameEventListeners holds these lists as fields and invokes
 * the one that matches the raise it receives.
 */
#pragma once
// The typed editor response lists a listener runs, one per payload kind.
#include <functional>

#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"

// Forward declarations are enough because these types are only used as pointer payloads.
class ITargetable;
class ABTest;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ShopUI {
class ShopItem;
}

namespace DataSystem {

class EventVector3 : public engine::ResponseList<engine::Vector3> {};
class EventInt : public engine::ResponseList<int> {};
class EventFloat : public engine::ResponseList<float> {};
class EventString : public engine::ResponseList<std::string> {};
class EventBool : public engine::ResponseList<bool> {};
class EventSomeoneDied : public engine::ResponseList<engine::GameObject*, float> {};
// The payload is one int followed by a vector, the argument order RaiseIntVector3 passes on.
class EventIntIntVector3 : public engine::ResponseList<int, engine::Vector3> {};
class EventTransform : public engine::ResponseList<engine::Transform*> {};
class EventITargetable : public engine::ResponseList<ITargetable*> {};
class EventActionBool : public engine::ResponseList<std::function<void(bool)>> {};
class EventRaiseABTest : public engine::ResponseList<ABTest*> {};
class EventShopEmpty : public engine::ResponseList<> {};
class EventShopItem : public engine::ResponseList<ShopUI::ShopItem*> {};

}  // namespace DataSystem
