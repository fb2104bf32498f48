#pragma once
// The offline reward: one coin per minute away, at most 200, offered when the player comes
// back to the menu after more than 4 minutes (the global event holder raises the minutes);
// taken once, or doubled after the video "double_mfzs". Each opening pays at most once.
//
// Editor wiring: rewardText, normalButton, rvButton, _canvas (disabled until opened),
// mainScore; OpenPanel answers "OnGameOffLine".
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
class TextBase;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

class OffLinePanel : public engine::Component {
 public:
  static constexpr const char* kVideoPlacement = "double_mfzs";
  static constexpr const char* kPlacement = "game_win";
  static constexpr int kMaxCoins = 200;
  static constexpr float kSingleButtonDelay = 2.5f;

  engine::TextBase* rewardText = nullptr;
  engine::Ref<engine::GameObject> normalButton;
  engine::Ref<engine::GameObject> rvButton;
  engine::Canvas* _canvas = nullptr;
  DataSystem::IntValue* mainScore = nullptr;

  void Awake() override;
  void OpenPanel(int minute);
  void NormalGetReward();
  void RvGetReward();
  int rewardCoin() const { return rewardCoin_; }
  bool isOpen() const { return open_; }

 private:
  void Pay(int coins);
  void Close();
  int rewardCoin_ = 0;
  bool open_ = false;
};
