#pragma once
// The knife shop in the game scene: catalogue, panel with tabs and pages, run-time icons,
// the menu's shop button, the knife-for-a-video offer, the onboarding gift and the knife
// fill-up display on the end panel.
namespace engine {
class GameObject;
}

namespace content::scenes {

// `knife`: the course knife, whose weapon follows the selected shop knife.
void BuildShopObjects(engine::GameObject* knife);

}  // namespace content::scenes
