#pragma once
// The settings panel of the game scene and the menu button that opens it.
namespace content::scenes {
void BuildSettings();
}
