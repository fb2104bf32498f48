#pragma once
// What the presentation adds to the scenes: the localisation manager (loading scene,
// kept for the run), and in the game scene the sound mixer and music, the knife's sounds
// and shine, the targets' pooled puffs, the praise popup, the death flash and the finish
// confetti, and the settings panel with its menu button. Fonts, text templates, the sound
// request and the music template are registered once with the other content.
namespace engine {
class GameObject;
}

namespace content::scenes {

void RegisterPresentationAssets();
void BuildLocalization();
void BuildGamePresentation(engine::GameObject* knife);

}  // namespace content::scenes
