#include "app/FlowProbe.h"

#include "app/GameProbe.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/flow/RestartButton.h"

namespace app {

void BindFlowProbe(GameProbe& probe) {
  probe.restartLevel = [] {
    // The end panel's button: interstitial pacing, save, then the next scene.
    if (auto* button = engine::FindObjectOfType<RestartButton>(true)) {
      button->OnButtonClicked();
    } else {
      engine::SceneManager::LoadScene(1);
    }
  };
}

}  // namespace app
