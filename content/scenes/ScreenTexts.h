#pragma once
// Puts the translations on the labels of each scene's screens (after they are built).
namespace content::scenes {
void LocaliseLoadingScreen();
void LocaliseGameScreens();
void LocaliseShopScreens();
void LocaliseMapScreen();
}  // namespace content::scenes
