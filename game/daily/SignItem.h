#pragma once
// One day tile of the sign-in calendar: its day number (1 to 3) and coins, and, where the
// shop's page still has at least two locked knives, a knife instead (day 3: the knife and
// the coins). A day keeps its knife, stored under "SignKniveID_" + day, until that knife
// is unlocked elsewhere.
//
// Editor wiring: coinObj, kniveObj, kniveIcon, selectSign, claim, mainScoreValue, shop
// (the knife page; none pays coins only), day, coinReward.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/daily/SignKnifeShop.h"

namespace engine {
class Image;
}
namespace DataSystem {
class IntValue;
}

class SignItem : public engine::Component {
 public:
  static constexpr const char* kKnifeKeyPrefix = "SignKniveID_";

  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> kniveObj;
  engine::Image* kniveIcon = nullptr;
  engine::Ref<engine::GameObject> selectSign;
  engine::Ref<engine::GameObject> claim;
  DataSystem::IntValue* mainScoreValue = nullptr;
  SignKnifeShop* shop = nullptr;
  int day = 1;
  int coinReward = 100;
  bool isKnivas = false;

  void Awake() override;
  void Init(int today, bool todayCanSign);
  void ClaimReward(bool isDouble);
  void ClaimKnive(bool isdouble);
  const std::optional<SignKnifeShop::Knife>& kniveReward() const { return kniveReward_; }

 private:
  bool KniveReward();
  std::optional<SignKnifeShop::Knife> kniveReward_;
};
