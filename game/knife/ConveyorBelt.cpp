#include "game/knife/ConveyorBelt.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/knife/IConveyable.h"
#include "game/util/Utility.h"

namespace {
IConveyable* ConveyableOf(engine::GameObject& go) {
  for (engine::Transform* t = &go.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* conv = dynamic_cast<IConveyable*>(c.get())) return conv;
  return nullptr;
}
}  // namespace

void ConveyorBelt::Update() {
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
    if (!conv || std::find(conveyables.begin(), conveyables.end(), conv) != conveyables.end()) continue;
    conveyables.push_back(conv);
    activeTransforms.emplace_back(&conv->GetMyTransform()->gameObject());
  }
}
