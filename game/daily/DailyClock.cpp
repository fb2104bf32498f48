/*
 * Works out local midnight and the time left until the day ends, and reads stored dates with a
 * fallback for missing or damaged text.
 */
#include "game/daily/DailyClock.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace DailyClock {

engine::DateTime TodayMidnight() {
  const engine::DateTime now = engine::DateTime::Now();
  // The long date carries no time of day, so it parses to midnight; if it does not parse, Date()
  // is used.
  if (auto day = engine::DateTime::TryParse(now.ToString("D"))) return *day;
  return now.Date();
}

engine::TimeSpan UntilMidnight() {
  // One second short of a full day, so at 00:00:00 the countdown reads 23:59:59; a full 24 hours
  // would show as 00 in the hh field.
  const engine::DateTime end = TodayMidnight().AddDays(1).AddSeconds(-1);
  return end - engine::DateTime::Now();
}

std::string CountdownText() { return "剩余时间  " + UntilMidnight().ToString(R"(hh\:mm\:ss)"); }

engine::DateTime ReadStoredTime(const std::string& key, engine::DateTime absent, engine::DateTime safe) {
  if (!engine::PlayerPrefs::HasKey(key)) return absent;
  const std::string text = engine::PlayerPrefs::GetString(key, "");
  if (auto t = engine::DateTime::TryParse(text)) return *t;
  engine::Debug::LogError(key + " '" + text + "' is not a date; using " + safe.ToString());
  engine::PlayerPrefs::SetString(key, safe.ToString());
  engine::PlayerPrefs::Save();
  return safe;
}

}  // namespace DailyClock
