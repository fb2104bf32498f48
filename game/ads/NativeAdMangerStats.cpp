// Channel statistics: app screens, run starts and results, and the once-per-level reports
// kept under "levelEnter", "levelFinish" and "levelFail" across runs of the application.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/ads/ChannelAds.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"

namespace {
constexpr const char* kStat = "<color=#00C1FF><b>";
constexpr const char* kEnd = "</b></color>";
std::string Blue(const std::string& text) { return kStat + text + kEnd; }
}  // namespace

void NativeAdManger::ShowLoadingTj() { ChannelAds::Event("app_loading_show"); }

void NativeAdManger::ShowgameMenu() { ChannelAds::Event("app_home_show"); }

// Runs are reported by level number (index + 1), as the channel counts levels: reporting
// the index would never report the first level, whose index 0 is the stored default.
int NativeAdManger::ReportedLevel() const { return LevelIndex() + 1; }

void NativeAdManger::StartGameInfoTj(int /*_level*/) {
  const int n = ReportedLevel();
  ChannelAds::Event("self_Start", {{"level", std::to_string(n)}, {"start", "1"}});
  engine::Debug::Log(Blue("StartGameInfoTj 统计：") + "\n " + Blue("level:") + std::to_string(n));
  LevelEnterStat(n);
}

void NativeAdManger::GameInfoTj(int /*_level*/, int _again, int _result) {
  const int n = ReportedLevel();
  ChannelAds::Event(
      "self_InGame",
      {{"level", std::to_string(n)}, {"again", std::to_string(_again)}, {"result", std::to_string(_result)}});
  engine::Debug::Log(Blue("GameInfoTj 统计：") + "\n " + Blue("level:") + std::to_string(n) + "\n " +
                     Blue("again:") + std::to_string(_again) + "\n " + Blue("result:") +
                     std::to_string(_result));
  GlobalDate::isRevival = false;
  GlobalDate::revivalNum = 0;
  if (_result != 0) {
    LevelSueccessStat(n);
  } else {
    LevelFailStat(n);
  }
}

void NativeAdManger::LevelEnterStat(int level) {
  if (engine::PlayerPrefs::GetInt("levelEnter", 0) < level) {
    ChannelAds::LevelStarted(level);
    engine::Debug::Log(Blue("进入关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelEnter", level);
  } else {
    engine::Debug::Log(Blue("重复进入关卡 不统计： ") + std::to_string(level));
  }
}

void NativeAdManger::LevelSueccessStat(int level) {
  if (engine::PlayerPrefs::GetInt("levelFinish", 0) < level) {
    ChannelAds::LevelFinished(level);
    engine::Debug::Log(Blue("完成关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelFinish", level);
    engine::PlayerPrefs::SetInt("levelFail", level);
  } else {
    engine::Debug::Log(Blue("重复完成关卡 不统计：") + std::to_string(level));
  }
}

void NativeAdManger::LevelFailStat(int level) {
  if (engine::PlayerPrefs::GetInt("levelFail", 0) < level) {
    ChannelAds::LevelFailed(level);
    engine::Debug::Log(Blue("失败关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelFail", level);
  } else {
    engine::Debug::Log(Blue("重复关卡失败 不统计：") + std::to_string(level));
  }
}

bool NativeAdManger::LevelIsCompLetion(int level) {
  if (engine::PlayerPrefs::GetInt("levelFinish", 0) >= level) {
    engine::Debug::Log(Blue("当前关卡已通关 不给予奖励") + std::to_string(level));
    return true;
  }
  return false;
}
