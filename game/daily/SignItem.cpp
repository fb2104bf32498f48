/*
 * Shows one calendar day and pays its reward. On an open day Init chooses between a knife and
 * coins, and ClaimReward later pays by that choice, held in isKnivas and kniveReward_, so Init has
 * to run first. The chosen knife's id is also stored, so the tile offers the same knife at the
 * next opening.
 */
#include "game/daily/SignItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Asks the shop afresh at each call, so a knife unlocked since the last call is left out.
std::vector<SignKnifeShop::Knife> Locked(SignKnifeShop& shop) {
  std::vector<SignKnifeShop::Knife> locked;
  for (auto& k : shop.PageKnives())
    if (!k.unlocked) locked.push_back(k);
  return locked;
}
}  // namespace

void SignItem::Awake() {
  if (!mainScoreValue) engine::Debug::LogError(gameObject().name() + ": SignItem.mainScoreValue is not set");
  const std::pair<const engine::Ref<engine::GameObject>*, const char*> marks[] = {
      {&coinObj, "coinObj"}, {&kniveObj, "kniveObj"}, {&selectSign, "selectSign"}, {&claim, "claim"}};
  for (const auto& [mark, name] : marks)
    if (!*mark) engine::Debug::LogError(gameObject().name() + ": SignItem." + name + " is not set");
}

void SignItem::Init(int today, bool todayCanSign) {
  if (!todayCanSign) {
    // Once a day is claimed, today already names the next one: after day 2 it is 3, so tiles 1 and
    // 2 are marked; after day 3 it is 4 and all three are.
    Show(claim, day <= today - 1);
    Show(selectSign, false);
    // Leaving here keeps the knife choice untouched. SignPanel depends on that: it runs Init again
    // right after a claim and then shows the knife just paid.
    return;
  }
  Show(claim, day < today);
  Show(selectSign, day == today);
  if (day < today) return;
  isKnivas = KniveReward();
  if (isKnivas && kniveIcon) {
    if (kniveReward_->icon) kniveIcon->SetTexture(kniveReward_->icon);
    kniveIcon->SetColor(kniveReward_->color);
  }
  Show(kniveObj, isKnivas);
  Show(coinObj, !isKnivas);
}

bool SignItem::KniveReward() {
  kniveReward_.reset();
  if (!shop) return false;
  const std::vector<SignKnifeShop::Knife> locked = Locked(*shop);
  // With fewer than two locked knives the day falls back to coins.
  if (locked.size() < 2) return false;
  const std::string key = kKnifeKeyPrefix + std::to_string(day);
  const int stored = engine::PlayerPrefs::GetInt(key, 0);
  if (stored != 0) {
    // The stored knife counts only while it is still locked. If 7 is stored but just 3 and 5 are
    // locked, a new one is drawn from those two and replaces it.
    auto it = std::find_if(locked.begin(), locked.end(), [stored](const auto& k) { return k.ID == stored; });
    if (it != locked.end()) {
      kniveReward_ = *it;
      return true;
    }
  }
  kniveReward_ = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
  if (kniveReward_->ID != stored) {
    engine::PlayerPrefs::SetInt(key, kniveReward_->ID);
    engine::PlayerPrefs::Save();
  }
  return true;
}

void SignItem::ClaimReward(bool isDouble) {
  const int coins = isDouble ? 2 * coinReward : coinReward;
  // A knife day pays no coins except day 3, which pays both. With coinReward at 100, a doubled
  // claim there adds 200 coins besides the knives.
  if (!isKnivas || day == 3)
    if (mainScoreValue) mainScoreValue->SetMyValue(mainScoreValue->MyValue() + coins);
  if (isKnivas) ClaimKnive(isDouble);
  engine::Debug::LogError("领取奖励：" + std::to_string(day));
}

void SignItem::ClaimKnive(bool isdouble) {
  if (!shop || !kniveReward_) return;
  if (isdouble) {
    const std::vector<SignKnifeShop::Knife> locked = Locked(*shop);
    if (!locked.empty()) {
      const SignKnifeShop::Knife& extra = locked[engine::Random::Range(0, static_cast<int>(locked.size()))];
      shop->Unlock(extra.ID);
      engine::Debug::LogError("双倍领取小刀奖励：" + std::to_string(extra.ID));
    }
  }
  shop->Unlock(kniveReward_->ID);
  engine::Debug::LogError("领取小刀奖励：" + std::to_string(kniveReward_->ID));
  // The shop opened by a claim skips its own opening interstitial on the OPPO channels.
  GlobalDate::signOpenShop = true;
  shop->OpenShop();
}
