#pragma once
// Runs the game scene's initialisation chain: each member of the authored list is started
// in turn and hands control to the next by calling back. A member that calls back
// synchronously starts the next member inside its own OnInitialized; what it does after
// calling back runs once the chain has gone as far as it can synchronously. The chain
// ends at the pre-start canvas, which calls back when the player starts the run, and then
// OnGameInitialized is raised, once per load of the game scene.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "game/flow/InitializablesHolder.h"

namespace DataSystem {
class GameEvent;
}

namespace GameLogic {

class GameInitializer : public engine::Component {
 public:
  DataSystem::GameEvent* OnGameInitialized = nullptr;
  engine::Delegate<void()> onInit;
  std::vector<IInitializable*> sorted;
  std::vector<InitializablesHolder> GI_initializablesList;
  int counter = -1;

  void Start() override;
  // Advances the authored chain by one member.
  void StartInitialization();
  // Builds the chain from every live IInitializable ordered by InitOrder (stable) and runs it.
  void InitializeGame();
  void InitializerCall();

 private:
  // A callback that outlives this component does nothing.
  std::function<void()> Advance(void (GameInitializer::*step)());
  void RaiseInitialized();
  bool raised_ = false;
};

}  // namespace GameLogic
