/*
 * Moves the objects found on the belt last frame, then searches a box around the belt for the next
 * frame's list. Each collider found is traced up its parents to an IConveyable, whose transform is
 * the one moved. A newly arrived piece therefore first moves one frame after it is found.
 */
#include "game/knife/ConveyorBelt.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/knife/IConveyable.h"
#include "game/util/Utility.h"

namespace {
// dynamic_cast<IConveyable*>, kept per component class: the cross cast walks the class's
// bases comparing type names, for every component up the chain of everything on the belt,
// every frame. The answer depends only on the component's own class.
IConveyable* AsConveyable(engine::Component* c) {
  // Marks a class that is not conveyable; zero can't serve, since it could be a real offset.
  constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto [it, fresh] = offsets.try_emplace(&typeid(*c), kNone);
  if (fresh) {
    IConveyable* conv = dynamic_cast<IConveyable*>(c);
    // The IConveyable part lies equally far from the Component part in each object of the same
    // class, so one cast per class is enough and later calls only add the distance.
    if (conv) it->second = reinterpret_cast<char*>(conv) - reinterpret_cast<char*>(c);
    return conv;
  }
  return it->second == kNone ? nullptr
                             : reinterpret_cast<IConveyable*>(reinterpret_cast<char*>(c) + it->second);
}

IConveyable* ConveyableOf(engine::GameObject& go) {
  for (engine::Transform* t = &go.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (IConveyable* conv = AsConveyable(c.get())) return conv;
  return nullptr;
}
}  // namespace

void ConveyorBelt::Update() {
  // Stopping also skips the search, so both lists keep their last contents.
  if (conveyorBeltStop) return;
  const engine::Vector3 step = conveyorDirection * engine::Time::deltaTime() * conveyorSpeed;
  for (const auto& go : activeTransforms)
    if (go) go->transform().Translate(step, true);

  const engine::Bounds b = Utility::GetMaxBoundsOmniKnowing(gameObject());
  const engine::Vector3 center = transform().position() + engine::Vector3{0, yOverlapOffsetPosition, 0};
  const engine::Vector3 half = b.size() * overlapBoxCoefficient + overLapBoxOffset;
  conveyables.clear();
  activeTransforms.clear();
  for (engine::Collider* c : engine::Physics::OverlapBox(center, half, transform().rotation(), layer)) {
    IConveyable* conv = ConveyableOf(c->gameObject());
    // A piece with several colliders turns up several times; listed twice, it would move at double
    // speed.
    if (!conv || std::find(conveyables.begin(), conveyables.end(), conv) != conveyables.end()) continue;
    conveyables.push_back(conv);
    activeTransforms.emplace_back(&conv->GetMyTransform()->gameObject());
  }
}
