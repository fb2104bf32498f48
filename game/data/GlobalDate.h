#pragma once
// The process-wide game state: the current state, the app channel and the flags several
// subsystems share. Everything is class-wide and survives scene loads; nothing resets it
// except the writers named beside each field.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class GlobalDate : public engine::Component {
 public:
  enum class GameState { NONE = 0, MENU = 1, PLAY = 2, SHOP = 3, SUCCESS = 4, FAIL = 5 };

  // Written by the loading screen from the channel SDK.
  static inline std::string channel;
  static inline GameState gameState = GameState::NONE;
  static inline bool isOpenBanner = false;
  // Switch the whole ad layer to "always ready, grant at once"; set by no game path.
  static inline bool isSucai = false;
  static inline bool isCommon = false;
  static inline bool isRevival = false;
  static inline int revivalNum = 0;
  static inline bool canOpenOffline = true;
  static inline bool autoPlayer = false;
  static inline bool isChallengeMode = false;
  static inline bool requestedExtraLife = false;
  static inline bool bigWeapon = false;
  static inline bool signOpenShop = false;
  static inline bool noAd = true;
  static inline std::vector<std::string> unLockVipItem;
  static inline bool initUnlock = false;

  // Declared for the channel features; no behaviour of their own.
  static inline bool popSign = false;
  static inline int enemyHead = 0;
  static inline bool unlockAllPos = false;
  static inline bool allUnlock = false;
  static inline bool resetRadnomTryList = true;
  static inline bool needCheck = false;
  static inline std::string startGameTime;
  static inline int tutorailIndex = 0;
  static inline bool gamePause = false;
  static inline bool isTry = false;
  static inline bool closeLoading = false;
  static inline bool popReward = false;

  static bool startTutorail() { return startTutorail_; }
  static void SetstartTutorail(bool v) { startTutorail_ = v; }
  // The inverse of the sound switch; muting the listener follows it.
  static bool sounMute() { return sounMute_; }
  static void SetsounMute(bool v);

  static bool IsOPPOChannel();
  static bool IsXiaoMIChannel();

  // The unlocked-VIP-item list, kept under "unLockVipItem" as "id1,id2,".
  static void InitUnlockVipItem();
  static bool IsUnLock(std::string_view id);
  static void UnLockVipItem(const std::string& id);
  static void ListToString();

  // Pointer hit tests against the UI and the 2D colliders.
  static bool isMousePositionOverUI();
  static bool isMousePositionOver2DCollider();

  // Every field back to its value at process start (tests, and tools that start over). The
  // listener's mute is left as it is.
  static void ResetForProcess();

  // "MENU", "PLAY", ... for tools and logs.
  static const char* GameStateName(GameState s);
  static const char* GameStateName() { return GameStateName(gameState); }

 private:
  static inline bool startTutorail_ = false;
  static inline bool sounMute_ = false;
};
