#pragma once
// The three scenes by build index: 0 loading, 1 game, 2 map.
namespace content {

void RegisterScenes();

namespace scenes {
void BuildLoadingScene();
void BuildGameScene();
void BuildMapScene();
// The persistent ad manager with its overlay (exit dialog, tip, native-ad areas).
void BuildAdManager();
void RegisterAdPrefabs();
// Level advance on a win and the save on every save request, between the scene's managers.
void WireRunFlow();
}  // namespace scenes

}  // namespace content
