#pragma once
// The GM panel: coins, a wipe of the key-value store and the no-ads toggle. Open, it hides
// the menu's push view.
#include "engine/core/Component.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class InputField;
class TextBase;
}  // namespace engine

class GMPlanel : public engine::Component {
 public:
  static constexpr const char* kLevelTip = "输入关卡数需要大于1";
  static constexpr int kCoinGift = 100000;

  DataSystem::IntValue* mainScorec = nullptr;
  engine::InputField* level = nullptr;
  DataSystem::IntValue* LevelValue = nullptr;  // not used by code
  DataSystem::IntValue* levelSpeed = nullptr;  // not used by code
  // Optional: shows the no-ads flag while the panel is open, for testers.
  engine::TextBase* noAdState = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SkipLevel();
  void AddCoin();
  void CleanUp();
  void chagneStart() {}
};
