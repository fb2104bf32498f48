#include "game/data/GlobalEventHolder.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/flow/GlobalDate.h"

namespace DataSystem {

std::string GlobalEventHolder::FormatLocalTime(Clock::time_point t) {
  const std::time_t tt = Clock::to_time_t(t);
  std::tm local{};
  localtime_r(&tt, &local);
  std::ostringstream out;
  out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  return out.str();
}

std::optional<GlobalEventHolder::Clock::time_point> GlobalEventHolder::ParseLocalTime(const std::string& text) {
  std::tm local{};
  std::istringstream in(text);
  in >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return std::nullopt;
  local.tm_isdst = -1;
  const std::time_t tt = std::mktime(&local);
  if (tt == static_cast<std::time_t>(-1)) return std::nullopt;
  return Clock::from_time_t(tt);
}

void GlobalEventHolder::StorePauseTime() {
  quitGameTime = Now();
  engine::PlayerPrefs::SetString(kPauseTimeKey, FormatLocalTime(quitGameTime));
  engine::PlayerPrefs::Save();
}

void GlobalEventHolder::OnApplicationPause(bool paused) {
  if (!paused) {
    PopOfflineReward();
    return;
  }
  GlobalDate::canOpenOffline = true;
  StorePauseTime();
}

void GlobalEventHolder::OnApplicationQuit() { StorePauseTime(); }

void GlobalEventHolder::PopOfflineReward() {
  const Clock::time_point now = Now();
  const std::string stored = engine::PlayerPrefs::GetString(kPauseTimeKey, FormatLocalTime(now));
  if (auto t = ParseLocalTime(stored)) {
    quitGameTime = *t;
  } else {
    engine::Debug::LogWarning(std::string("GlobalEventHolder: ") + kPauseTimeKey + " '" + stored +
                              "' is not a time; counting no time away");
    quitGameTime = now;
  }
  // The stored text has whole seconds; compare in whole seconds so the rule is exact.
  const auto nowSeconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(nowSeconds - quitGameTime).count();
  if (minutes >= kOfflineMinutes && GlobalDate::gameState == GlobalDate::GameState::MENU &&
      GlobalDate::canOpenOffline) {
    engine::Debug::LogError("弹出离线奖励");
    if (OnGameOffLine) OnGameOffLine->RaiseInt(static_cast<int>(minutes));
  }
  GlobalDate::canOpenOffline = false;
}

}  // namespace DataSystem
