/*
 * Installs a callback that looks the knife up anew at each call and reports its pose, velocity and
 * state flags as JSON, or null when there is no such object.
 */
#include "app/KnifeProbe.h"

#include "app/GameProbe.h"
#include "app/JsonLines.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/knife/KnifeMover.h"

namespace app {

void BindKnifeProbe(GameProbe& probe) {
  probe.knife = []() -> nlohmann::json {
    engine::GameObject* knife = engine::GameObject::Find("Knife");
    if (!knife) return nullptr;
    const engine::Vector3 p = knife->transform().position();
    const engine::Vector3 e = knife->transform().eulerAngles();
    nlohmann::json out = {{"position", JsonLines::Vec(p.x, p.y, p.z)}, {"euler", JsonLines::Vec(e.x, e.y, e.z)}};
    const auto* body = knife->GetComponentInChildren<engine::Rigidbody>();
    // A knife without a body reports zero velocity here and false for kinematic below, so the keys
    // stay the same whichever components are present.
    const engine::Vector3 v = body ? body->velocity() : engine::Vector3{};
    out["velocity"] = JsonLines::Vec(v.x, v.y, v.z);
    out["kinematic"] = body && body->isKinematic();
    // The mover is stopped while the blade rests in a safe spot, until the next tap.
    const auto* mover = knife->GetComponentInChildren<KnifeMover>();
    out["stuck"] = mover && mover->stop;
    return out;
  };
}

}  // namespace app
