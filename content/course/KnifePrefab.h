#pragma once
// The player's knife: root "Knife" tagged "Player" with its body, the blade's trigger, the
// rotor, the weapon holder and the play components, wired to the value assets and events
// by name. The knife starts stuck upright in the plank below `position` (blade down).
#include "content/course/KnifeTuning.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
class MeshRenderer;
struct Prefab;
}  // namespace engine

namespace content {

engine::GameObject* BuildKnife(engine::Vector3 position, const course::KnifeTuning& tuning = {});

namespace course {
// The default knife model (the render kit's knife mesh with blade, guard and handle).
const engine::Prefab& DefaultKnifeModel();
// Gives a knife model the burning blade of the top multiplier (BurningKnifeHandler): its
// first material turns hot and flames run along the blade. `renderer` draws the model.
void AddBurningBlade(engine::GameObject& model, engine::MeshRenderer& renderer);
}  // namespace course

}  // namespace content
