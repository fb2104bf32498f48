#pragma once
// Day arithmetic shared by the daily panels, on the engine's wall clock. Stored times are
// written with the default date-time text and read back with the general parser; a
// stored text that does not parse is logged once and replaced in the store by the
// caller's safe value, so a damaged key neither repeats a reward nor locks it for good.
#include <string>

#include "engine/core/DateTime.h"

namespace DailyClock {

// Local midnight of today: now written as a long date and read back.
engine::DateTime TodayMidnight();
// The time left until one second before tomorrow's midnight.
engine::TimeSpan UntilMidnight();
// "剩余时间  " and that span as hh:mm:ss.
std::string CountdownText();
// The time stored under `key`; `absent` when there is none; `safe` (also written back)
// when the text does not parse.
engine::DateTime ReadStoredTime(const std::string& key, engine::DateTime absent, engine::DateTime safe);

}  // namespace DailyClock
