#pragma once
// The three scenes by build index: 0 loading, 1 game, 2 map.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

void RegisterScenes();

namespace scenes {
void BuildLoadingScene();
void BuildGameScene();
void BuildMapScene();
// The persistent ad manager with its overlay (exit dialog, tip, native-ad areas).
void BuildAdManager();
void RegisterAdPrefabs();
// The red-packet overlay and tip resources; the menu's cash-out entry and the ad hooks.
void RegisterRedPacketPrefabs();
void BuildRedPacketEntry(engine::Transform* menu);
// The daily panels, the challenge banner and the menu buttons that open them.
void BuildDailyPanels(engine::GameObject* knife);
// The debug tools of the game scene, and the props load-test scene they open.
void BuildDiagnostics();
void BuildLoadTestScene();
// Level advance on a win and the save on every save request, between the scene's managers.
void WireRunFlow();
// The run's end and the picked-up key while the level-end screens are missing (see
// LevelEndStandIns.cpp).
void BuildLevelEndStandIns();
// The menu's coin balance and cohort line, which follow the A/B switches.
void BuildAbTestObjects();
// The menu's privacy-policy button.
void BuildPrivacyEntry();
// The persistent ambient sound that follows the sound switch.
void BuildAmbience();
// Brings the ambience in step with the sound switch the game scene loads.
void SyncAmbience();
}  // namespace scenes

}  // namespace content
