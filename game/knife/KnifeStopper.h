#pragma once
// Reads the taps and passes them to every stoppable part of the knife. Taps count only
// from 0.4 s after the knife starts (it first puts the selected model in), and only while
// a run is in play and not over.
//
// Editor wiring: GameOver, GameStart; the two input actions are authored here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "game/knife/IStoppable.h"

namespace DataSystem {
class BoolValue;
}

class KnifeStopper : public engine::Component {
 public:
  engine::InputAction touch{engine::InputAction::Binding::TouchPress, "touch"};
  engine::InputAction mouseDown{engine::InputAction::Binding::MouseButton, "mouseDown"};
  DataSystem::BoolValue* GameOver = nullptr;
  DataSystem::BoolValue* GameStart = nullptr;

  void Start() override;
  void OnDisable() override;

  void StopKnife();
  void MoveKnife();
  void InitialKick();
  void TotalStop();
  void OnGameReadyToStartReadTouches();
  void TouchActionPerformed();
  void MouseActionPerformed();

  bool ReadyToGo() const { return readyTOGO; }

 private:
  engine::Routine StartUp();
  void Detach();

  std::vector<IStoppable*> knifeStoppables;
  bool touchesSubscribed = false;
  bool readyTOGO = false;
  engine::Delegate<void(const engine::InputAction::CallbackContext&)>::Token touchToken = 0, mouseToken = 0;
};
