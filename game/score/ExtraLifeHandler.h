#pragma once
// The extra-life offer after a lost run: a video ("level_fail_mfzs") revives the run at the
// checkpoint; the decline button shows only after 2.5 s and fails the level (the failure
// event first, then the declined event).
//
// Editor wiring: the six events, noThanks, normalTxt, normalTxt_2, challengeTxt,
// challengeTxt_2. The component sits on the offer's panel, which it shows and hides.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace DataSystem {
class GameEvent;
}

class ExtraLifeHandler : public engine::Component {
 public:
  static constexpr const char* kPlacement = "level_fail_mfzs";
  static constexpr float kDeclineDelay = 2.5f;

  DataSystem::GameEvent* OnGameFailed = nullptr;
  DataSystem::GameEvent* OnRewardedVideoClicked = nullptr;
  DataSystem::GameEvent* OnExtraLifeDeclined = nullptr;
  DataSystem::GameEvent* OnExtraLifeOffered = nullptr;
  DataSystem::GameEvent* OnRewardedAddRequest = nullptr;
  DataSystem::GameEvent* OnPlayerClickedRewardRW = nullptr;
  engine::GameObject* noThanks = nullptr;
  engine::GameObject* normalTxt = nullptr;
  engine::GameObject* normalTxt_2 = nullptr;
  engine::GameObject* challengeTxt = nullptr;
  engine::GameObject* challengeTxt_2 = nullptr;

  void OnEnable() override;
  void OnOpen();
  void OnClickResurgence();
  void OnClickNoTanks();
  void SecondChanceTaken();
  bool IsOpen() const;
};
