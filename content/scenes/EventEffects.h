#pragma once
// Effects the level's events show on the whole screen or at the knife: a red flash when
// the knife dies, a confetti burst over it when the level is won.
namespace engine {
class GameObject;
}

namespace content::scenes {

void RegisterEventEffects();
void BuildEventEffects(engine::GameObject* knife);

}  // namespace content::scenes
