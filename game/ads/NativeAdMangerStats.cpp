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

// Runs are reported by the level as it is (the index): the publisher's dashboards count
// levels by that number. Only the stage query adds one.
int NativeAdManger::ReportedLevel() const { return LevelIndex(); }

namespace {
// The highest level reported under `key`; -1 when none was, so the first level (index 0)
// is reported too.
int Reported(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }
}  // namespace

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
  if (Reported("levelEnter") < level) {
    ChannelAds::LevelStarted(level);
    engine::Debug::Log(Blue("进入关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelEnter", level);
  } else {
    engine::Debug::Log(Blue("重复进入关卡 不统计： ") + std::to_string(level));
  }
}

void NativeAdManger::LevelSueccessStat(int level) {
  if (Reported("levelFinish") < level) {
    ChannelAds::LevelFinished(level);
    engine::Debug::Log(Blue("完成关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelFinish", level);
    engine::PlayerPrefs::SetInt("levelFail", level);
  } else {
    engine::Debug::Log(Blue("重复完成关卡 不统计：") + std::to_string(level));
  }
}

void NativeAdManger::LevelFailStat(int level) {
  if (Reported("levelFail") < level) {
    ChannelAds::LevelFailed(level);
    engine::Debug::Log(Blue("失败关卡: L_") + std::to_string(level));
    engine::PlayerPrefs::SetInt("levelFail", level);
  } else {
    engine::Debug::Log(Blue("重复关卡失败 不统计：") + std::to_string(level));
  }
}

bool NativeAdManger::LevelIsCompLetion(int level) {
  if (Reported("levelFinish") >= level) {
    engine::Debug::Log(Blue("当前关卡已通关 不给予奖励") + std::to_string(level));
    return true;
  }
  return false;
}
