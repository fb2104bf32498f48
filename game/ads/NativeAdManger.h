#pragma once
// The one ad manager that outlives scene loads. Every ad the game shows goes through it by
// placement name: rewarded videos grant only on a completed video; interstitials keep a
// 10-second pause after a rewarded video and ask the channel per level when stage
// controlled; native ads, the banner and the menu's push view stay on screen; the back key
// opens an exit dialog; level starts, wins and fails are reported to channel statistics.
//
// Ad results may arrive frames or seconds later, twice, or never. Each result is acted on
// at most once, and follow-up actions are owned by the request, not by this manager's
// caller, so a caller's scene may unload meanwhile.
#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/ads/AdClock.h"
#include "game/util/SingletonMono.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class RectTransform;
class TextBase;
}  // namespace engine

class NativeAdManger : public SingletonMono<NativeAdManger> {
 public:
  // Placement layer.
  DataSystem::IntValue* level = nullptr;
  AdClock::TimePoint openPlaqueAdTime{};
  engine::Ref<engine::GameObject> p_tip;
  engine::TextBase* tip_txt = nullptr;
  std::string cur_tip;
  float cur_time = 0;

  // Views that stay on screen.
  engine::RectTransform* ysPlane = nullptr;
  engine::RectTransform* m_push = nullptr;
  int openYsViewNum = 0;
  int noOpenYsViewNum = 0;
  bool isOpenYs = false;
  engine::Ref<engine::GameObject> exitPanel;
  engine::Ref<engine::GameObject> GM;
  int closePushPanel = 0;

  // Whether the red-packet or cash-out window is showing; the back key waits for them.
  static inline std::function<bool()> isHongbaoWindowShowing;

  void AwakeValidly() override;
  void Update();

  // Placement layer.
  bool IsAdReady(const std::string& adPos);
  // `ended`, when given, runs once when the request is over whatever its result: at once
  // when the placement is not ready, otherwise with the SDK's answer (after `action`).
  void OpenAd(const std::string& _adpos, std::function<void()> action, std::function<void()> ended = nullptr);
  void OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl);
  void PopTip(const std::string& txt_tip);

  // Native ad and banner.
  void OpenNativeAd(float dealy = 0);
  void CloseNativeAd();
  void ClearNativeAd();
  void OpenNoYsView();
  void CloseNoYsView();
  void OpenBanner();
  void CloseBanner();
  // Nested: the push view returns when every ClosePushView has had its OpenPushView.
  void OpenPushView();
  void ClosePushView();

  // Back key and the exit dialog.
  void OnBackKey();
  void OnCloseExit();
  void OnCloseGame();
  void OpenGM();
  float timeScaleToRestore() const { return m_timeScale; }

  // Native-ad rectangle in screen pixels, cached on first read.
  static engine::Vector2 NativeAdSize();
  static engine::Vector2 NativeAdPos();
  static engine::Vector2 GetNativeAdSize();
  static engine::Vector2 GetNativeAdPos(float ratio);
  static std::array<int, 4> GetNativeAdPosAndSize();
  // Forgets the cached rectangle (after the screen size changed).
  static void ResetNativeAdCache();

  // Channel statistics.
  void ShowLoadingTj();
  void ShowgameMenu();
  void StartGameInfoTj(int _level);
  void GameInfoTj(int _level, int _again, int _result);
  void LevelEnterStat(int level);
  void LevelSueccessStat(int level);
  void LevelFailStat(int level);
  bool LevelIsCompLetion(int level);

 private:
  int LevelIndex() const;
  int ReportedLevel() const;
  bool IsHuawei() const;
  static engine::Vector2 NativeSizeFor(int width);
  float m_timeScale = 1;
  static inline engine::Vector2 nativeSize{};
  static inline engine::Vector2 nativePos{};
  static inline bool nativeCached_ = false;
};
