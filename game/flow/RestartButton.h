#pragma once
// Restart or continue from a result screen: an interstitial first, then the scene reload.
#include "engine/core/Component.h"

namespace DataSystem {
class BoolValue;
class GameEvent;
class RestartScriptableObject;
}  // namespace DataSystem

class RestartButton : public engine::Component {
 public:
  DataSystem::RestartScriptableObject* m_RestartObject = nullptr;
  DataSystem::GameEvent* m_GameEvent = nullptr;
  DataSystem::BoolValue* m_UseFSOnRestart = nullptr;

  void OnButtonClicked();
  void Restart();

 private:
  // The restart works from assets only, so it still runs when the ad closes after this
  // button is gone.
  static void RestartWith(DataSystem::RestartScriptableObject* restart, DataSystem::GameEvent* event);
};
