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

// The highest level reported under `key`; -1 when none was, so the first level (index 0)
// is reported too.
int Reported(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }

// A level's report goes to the channel once: when `level` is past the highest one stored
// under `key`, `report` runs, `reported` is logged and the key moves up; otherwise only
// `repeated` is logged. Returns whether it reported.
bool ReportOncePerLevel(const char* key, int level, void (*report)(int), const char* reported,
                        const char* repeated) {
  if (Reported(key) < level) {
    report(level);
    engine::Debug::Log(Blue(reported) + std::to_string(level));
    engine::PlayerPrefs::SetInt(key, level);
    return true;
  }
  engine::Debug::Log(Blue(repeated) + std::to_string(level));
  return false;
}
}  // namespace

void NativeAdManger::ShowLoadingTj() { ChannelAds::Event("app_loading_show"); }

void NativeAdManger::ShowgameMenu() { ChannelAds::Event("app_home_show"); }

// Runs are reported by the level as it is (the index): the publisher's dashboards count
// levels by that number. Only the stage query adds one.
int NativeAdManger::ReportedLevel() const { return LevelIndex(); }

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
  ReportOncePerLevel("levelEnter", level, ChannelAds::LevelStarted, "进入关卡: L_", "重复进入关卡 不统计： ");
}

void NativeAdManger::LevelSueccessStat(int level) {
  // A won level is past failing too.
  if (ReportOncePerLevel("levelFinish", level, ChannelAds::LevelFinished, "完成关卡: L_",
                         "重复完成关卡 不统计："))
    engine::PlayerPrefs::SetInt("levelFail", level);
}

void NativeAdManger::LevelFailStat(int level) {
  ReportOncePerLevel("levelFail", level, ChannelAds::LevelFailed, "失败关卡: L_", "重复关卡失败 不统计：");
}

bool NativeAdManger::LevelIsCompLetion(int level) {
  if (Reported("levelFinish") >= level) {
    engine::Debug::Log(Blue("当前关卡已通关 不给予奖励") + std::to_string(level));
    return true;
  }
  return false;
}
