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
// The debug tools of the game scene, and the props load-test scene they open.
void BuildDiagnostics();
void BuildLoadTestScene();
}  // namespace scenes

}  // namespace content
