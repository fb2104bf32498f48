/*
 * Implements the shared state's reset, channel checks and the unlocked-item list. The list lives
 * in memory and is mirrored to PlayerPrefs: InitUnlockVipItem loads it once, IsUnLock searches it,
 * and UnLockVipItem adds to it and writes it all back.
 */
#include "game/data/GlobalDate.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {
constexpr const char* kVipKey = "unLockVipItem";
}

void GlobalDate::ResetForProcess() {
  channel.clear();
  gameState = GameState::NONE;
  isOpenBanner = false;
  isSucai = false;
  isCommon = false;
  isRevival = false;
  revivalNum = 0;
  canOpenOffline = true;
  autoPlayer = false;
  isChallengeMode = false;
  requestedExtraLife = false;
  bigWeapon = false;
  signOpenShop = false;
  noAd = true;
  unLockVipItem.clear();
  // Cleared along with the list, so the next InitUnlockVipItem reads the stored ids again.
  initUnlock = false;
  popSign = false;
  enemyHead = 0;
  unlockAllPos = false;
  allUnlock = false;
  resetRadnomTryList = true;
  needCheck = false;
  startGameTime.clear();
  tutorailIndex = 0;
  gamePause = false;
  isTry = false;
  closeLoading = false;
  popReward = false;
  startTutorail_ = false;
  // Assigned directly because SetsounMute would also change the listener's volume.
  sounMute_ = false;
}

bool GlobalDate::IsOPPOChannel() {
  return channel == "oppo" || channel == "opposd" || channel == "oppoml" || channel == "oppo2";
}

bool GlobalDate::IsXiaoMIChannel() { return channel == "xiaomi" || channel == "xiaomimj"; }

void GlobalDate::InitUnlockVipItem() {
  if (initUnlock) return;
  initUnlock = true;
  const std::string stored = engine::PlayerPrefs::GetString(kVipKey, "");
  size_t begin = 0;
  // For "a,b," the parts are "a", "b" and an empty tail at begin 4, which is dropped; begin then
  // becomes 5 and the loop ends.
  while (begin <= stored.size()) {
    size_t end = stored.find(',', begin);
    if (end == std::string::npos) end = stored.size();
    std::string part = stored.substr(begin, end - begin);
    if (!part.empty()) {
      unLockVipItem.push_back(part);
      engine::Debug::Log("value:" + part);
    }
    begin = end + 1;
  }
}

bool GlobalDate::IsUnLock(std::string_view id) {
  return std::find(unLockVipItem.begin(), unLockVipItem.end(), id) != unLockVipItem.end();
}

// Call InitUnlockVipItem first: the save replaces the stored text with the list in memory, so ids
// not yet loaded would be lost.
void GlobalDate::UnLockVipItem(const std::string& id) {
  if (IsUnLock(id)) return;
  unLockVipItem.push_back(id);
  ListToString();
}

void GlobalDate::ListToString() {
  std::string out;
  // The comma is the separator, so an id must not contain one.
  for (const auto& item : unLockVipItem) out += item + ",";
  engine::PlayerPrefs::SetString(kVipKey, out);
  engine::PlayerPrefs::Save();
}

const char* GlobalDate::GameStateName(GameState s) {
  switch (s) {
    case GameState::NONE:
      return "NONE";
    case GameState::MENU:
      return "MENU";
    case GameState::PLAY:
      return "PLAY";
    case GameState::SHOP:
      return "SHOP";
    case GameState::SUCCESS:
      return "SUCCESS";
    case GameState::FAIL:
      return "FAIL";
  }
  // Reached only by a value outside the enumerators.
  return "NONE";
}
