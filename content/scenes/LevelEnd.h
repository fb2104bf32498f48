#pragma once
// The game scene's level HUD and level-end screens.
namespace engine {
class GameObject;
}

namespace content::scenes {

// The in-play HUD: coin counter, key bar, cut share, cut streak, "+N" popups and the bonus
// level's progress bar.
void BuildLevelHud();
// The win, fail, extra-life and chest screens with the coin burst, the double-cash
// countdown and the meter, wired to the run's end; `knife` may be null.
void BuildLevelEndScreens(engine::GameObject* knife);

}  // namespace content::scenes
