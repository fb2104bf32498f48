#pragma once
// The sign-in calendar: one claim per open day over a cycle of three days, once or doubled
// after the video "sign_mfzs". A day opens when 24 hours have passed since the last claim,
// however many more; missing days does not reset the cycle. A claim pays only while a day
// is open, so a second tap or a late video pays nothing more.
//
// Editor wiring: signItems (tiles 1 to 3), normalButton, doubleButton, getPanel, getIcon,
// signedTip (may be absent); the panel is this object, shown while open.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Image;
class Texture;
}  // namespace engine
class SignItem;

class SignPanel : public engine::Component {
 public:
  static constexpr const char* kTodayKey = "TodayReward";
  static constexpr const char* kTimeKey = "TodaySignTime";
  static constexpr const char* kVideoPlacement = "sign_mfzs";
  static constexpr float kSingleButtonDelay = 2;

  std::vector<SignItem*> signItems;
  engine::Button* normalButton = nullptr;
  engine::Button* doubleButton = nullptr;
  engine::Ref<engine::GameObject> getPanel;
  engine::Image* getIcon = nullptr;
  // Optional: shown while no day is open ("come back tomorrow").
  engine::Ref<engine::GameObject> signedTip;
  int today = 1;
  engine::DateTime signTime;
  bool todayCanSign = false;
  SignItem* rewardItem = nullptr;

  void Awake() override;
  void Start() override;
  void OpenSignPanel();
  void CloseSignPanel();
  void ShowRewardKnive(const std::shared_ptr<engine::Texture>& _sprite, engine::Color tint);
  void ClaimReward(bool isDouble);
  // Reads the stored day and time and sets up the tiles.
  void Init();

 private:
  void HideButtons();
  engine::Routine RevealButtons();
  bool open_ = false;
};
