/*
 * Stores the time on pause and quit, and on resume measures the minutes since then to decide
 * whether to raise the offline event.
 */
#include "game/data/GlobalEventHolder.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/data/GlobalDate.h"

namespace DataSystem {

void GlobalEventHolder::StorePauseTime() {
  quitGameTime = engine::DateTime::Now();
  engine::PlayerPrefs::SetString(kPauseTimeKey, quitGameTime.ToString());
  engine::PlayerPrefs::Save();
}

void GlobalEventHolder::OnApplicationPause(bool paused) {
  if (!paused) {
    PopOfflineReward();
    return;
  }
  // Allows one check for the coming absence; PopOfflineReward clears it again.
  GlobalDate::canOpenOffline = true;
  StorePauseTime();
}

void GlobalEventHolder::OnApplicationQuit() { StorePauseTime(); }

void GlobalEventHolder::PopOfflineReward() {
  const engine::DateTime now = engine::DateTime::Now();
  // With nothing stored the default is the current time, which counts as no time away.
  const std::string stored = engine::PlayerPrefs::GetString(kPauseTimeKey, now.ToString());
  if (auto t = engine::DateTime::TryParse(stored)) {
    quitGameTime = *t;
  } else {
    engine::Debug::LogWarning(std::string("GlobalEventHolder: ") + kPauseTimeKey + " '" + stored +
                              "' is not a time; counting no time away");
    quitGameTime = now;
  }
  // An absence of 4 min 59 s gives 4 and raises nothing; a clock set back gives a negative or zero
  // count, which also fails the test.
  const int minutes = static_cast<int>((now - quitGameTime).TotalMinutes());  // truncated toward zero
  if (minutes >= kOfflineMinutes && GlobalDate::gameState == GlobalDate::GameState::MENU &&
      GlobalDate::canOpenOffline) {
    engine::Debug::LogError("弹出离线奖励");
    if (OnGameOffLine) OnGameOffLine->RaiseInt(minutes);
  }
  // Cleared even when nothing was raised, so returning outside the menu uses up the chance until
  // the next pause.
  GlobalDate::canOpenOffline = false;
}

}  // namespace DataSystem
