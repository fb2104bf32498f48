/*
 * Pins down date and time-span arithmetic, the texts both types write, the texts a date reads
 * back, and the clock behind DateTime::Now. Most tests are tables of input and expected text, run
 * through ToString or TryParse in one loop. Parse builds on the same formats but turns bad text
 * into the earliest date plus an error line. The wall clock and the stderr switch are
 * process-wide, so a test that changes either one puts it back before it ends.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTime, CalendarParts) {
  // December 23 is day 357 because 2026 is not a leap year: 334 days come before December, plus
  // 23.
  const DateTime d(2026, 12, 23, 10, 4, 5, 678);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 23);
  EXPECT_EQ(d.Hour(), 10);
  EXPECT_EQ(d.Minute(), 4);
  EXPECT_EQ(d.Second(), 5);
  EXPECT_EQ(d.Millisecond(), 678);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Wednesday);
  EXPECT_EQ(d.DayOfYear(), 357);
  EXPECT_EQ(d.Date(), DateTime(2026, 12, 23));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 10, 4, 5, 678));

  EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  // Ticks are 100 ns units counted from 0001-01-01. 1970 begins 719162 days later, and 719162 *
  // 864000000000 gives this number.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);  // the engine's epoch offset
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
  // FromParts gives an empty result for a day the calendar lacks. 2024 is a leap year and 2026 is
  // not; 1900 divides by 100 but not by 400, so it has no February 29 either.
  EXPECT_FALSE(DateTime::FromParts(2026, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
}

TEST(DateTime, Arithmetic) {
  const DateTime d(2026, 12, 23, 23, 59, 30);
  // The 30 seconds carry through minute, hour and day at once, landing exactly on midnight of the
  // 24th.
  EXPECT_EQ(d.AddSeconds(30), DateTime(2026, 12, 24));
  EXPECT_EQ(d.AddDays(9), DateTime(2027, 1, 1, 23, 59, 30));
  EXPECT_EQ(d.AddHours(-0.5), DateTime(2026, 12, 23, 23, 29, 30));
  // Adding months or years keeps the day number if it exists and otherwise takes the last day of
  // the target month: January 31 plus one month is February 29 in 2024, and February 29 plus one
  // year is February 28.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 1), TimeSpan::FromDays(28));
  EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 1));
  // Out of range clamps instead of wrapping.
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  // The sign-in check: whole days since the earliest date is large and positive.
  EXPECT_GT((d - DateTime::MinValue()).Days(), 700000);
}

TEST(TimeSpan, Components) {
  // Parts are cut toward zero and each carries the sign, so -1.5 hours reads as -1 hour and -30
  // minutes, not as -2 hours and +30 minutes.
  const TimeSpan neg = TimeSpan::FromHours(-1.5);
  EXPECT_EQ(neg.Hours(), -1);
  EXPECT_EQ(neg.Minutes(), -30);
  EXPECT_DOUBLE_EQ(neg.TotalMinutes(), -90.0);
  // Four arguments mean days, hours, minutes, seconds: 86400 + 7200 + 180 + 4 = 93784. Three
  // arguments start at hours, and a fifth adds milliseconds.
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).TotalSeconds(), 93784.0);
  EXPECT_EQ(TimeSpan::FromSeconds(0.25).Milliseconds(), 250);
}

// The default text shows days only when there are some, and a seven-digit fraction only when it is
// not zero. Custom formats print just the parts they name and no sign, which is why -30 seconds
// comes out as 00:30. F digits drop trailing zeros, so 600 ms under FF is 6.
TEST(TimeSpan, Texts) {
  struct Case {
    TimeSpan span;
    const char* format;
    std::string want;
  } cases[] = {
      {TimeSpan(1, 2, 3, 4), nullptr, "1.02:03:04"},
      {TimeSpan(0, 0, 5), nullptr, "00:00:05"},
      {TimeSpan::FromHours(-1.5), nullptr, "-01:30:00"},
      {TimeSpan::FromSeconds(1.5), nullptr, "00:00:01.5000000"},
      {TimeSpan(0, 0, 29), R"(hh\:mm\:ss)", "00:00:29"},
      {TimeSpan(2, 3, 4, 5, 600), R"(hh\:mm\:ss)", "03:04:05"},  // days are not shown
      {TimeSpan(2, 3, 4, 5, 600), R"(d\.hh\:mm\:ss\.fff)", "2.03:04:05.600"},
      {TimeSpan(0, 0, 0, 5, 600), R"(s\.FF)", "5.6"},
      {TimeSpan(0, 0, 0, 5, 600), "m'm 's's'", "0m 5s"},
      {TimeSpan(0, 0, -30), R"(mm\:ss)", "00:30"},
  };
  // A null format stands for the overload without arguments, which has its own default text.
  for (const auto& c : cases) EXPECT_EQ(c.format ? c.span.ToString(c.format) : c.span.ToString(), c.want);

  engine::Debug::SetStderrEnabled(false);
  // A malformed format falls back to the default text, seconds included, instead of giving a
  // partial or empty string.
  EXPECT_EQ(TimeSpan(0, 1, 2).ToString("hh:mm"), "00:01:02");  // unescaped ':' is malformed
  engine::Debug::SetStderrEnabled(true);
}

// Countdown to midnight as the daily panels show it.
TEST(TimeSpan, CountdownBeforeMidnight) {
  // Tomorrow is the 24th at 00:00:00. One second less is 23:59:59, and from 23:59:30 that leaves
  // 29 seconds, so the countdown reaches zero one second before midnight.
  const DateTime now(2026, 12, 23, 23, 59, 30);
  const DateTime tomorrow = now.Date().AddDays(1);
  EXPECT_EQ(((tomorrow - TimeSpan::FromSeconds(1)) - now).ToString(R"(hh\:mm\:ss)"), "00:00:29");
}

// A single letter is a standard format, while longer strings are read as custom patterns: "d"
// alone is the whole short date, but in "'day' d" it is the day number without a leading zero. The
// 10 ms show as .0100000 under "o" and as .01 under FFF, which trims the last zero of 010.
TEST(DateTime, Texts) {
  const DateTime d(2026, 1, 5, 7, 8, 9, 10);
  struct Case {
    const char* format;
    std::string want;
  } cases[] = {
      {"", "01/05/2026 07:08:09"},
      {"G", "01/05/2026 07:08:09"},
      {"D", "Monday, 05 January 2026"},
      {"d", "01/05/2026"},
      {"g", "01/05/2026 07:08"},
      {"F", "Monday, 05 January 2026 07:08:09"},
      {"T", "07:08:09"},
      {"s", "2026-01-05T07:08:09"},
      {"o", "2026-01-05T07:08:09.0100000"},
      {"yyyyMMdd-HHmmss", "20260105-070809"},
      {"ddd d MMM yy h:mm tt", "Mon 5 Jan 26 7:08 AM"},
      {"HH:mm:ss.FFF", "07:08:09.01"},
      {"'day' d", "day 5"},
  };
  for (const auto& c : cases) EXPECT_EQ(d.ToString(c.format), c.want) << c.format;
  EXPECT_EQ(d.ToString(), "01/05/2026 07:08:09");
  EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, ParseReadsWhatToStringWrites) {
  const DateTime d(2026, 12, 23, 10, 0, 5);
  for (const char* format : {"G", "D", "d", "g", "F", "f", "s", "o"}) {
    auto back = DateTime::TryParse(d.ToString(format));
    ASSERT_TRUE(back) << format;
    const std::string f = format;
    // What comes back can hold only what the format wrote: D and d lose the time of day, g and f
    // lose the 5 seconds, and the others keep this value whole because it has no milliseconds.
    const DateTime want = f == "D" || f == "d"   ? d.Date()
                          : f == "g" || f == "f" ? DateTime(2026, 12, 23, 10, 0, 0)
                                                 : d;
    EXPECT_EQ(*back, want) << format;
  }
  // Today's midnight as the daily panels compute it.
  EXPECT_EQ(DateTime::Parse(d.ToString("D")), d.Date());
  EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToString()), DateTime::MinValue());
}

// Slashed dates are month first with a four-digit year. On the 12-hour clock 12 AM is hour 0 and
// 10 PM is hour 22, while 13 PM is refused. Blanks around the text are allowed, but the whole text
// must be used up, and a weekday name has to agree with the date.
TEST(DateTime, ParseTable) {
  struct Case {
    const char* text;
    std::optional<DateTime> want;
  } cases[] = {
      {"12/23/2026 10:00:00", DateTime(2026, 12, 23, 10, 0, 0)},
      {"  1/2/2026 3:04:05  ", DateTime(2026, 1, 2, 3, 4, 5)},
      {"12/23/2026", DateTime(2026, 12, 23)},
      {"12/23/2026 10:00", DateTime(2026, 12, 23, 10, 0, 0)},
      {"12/23/2026 10:00:00 PM", DateTime(2026, 12, 23, 22, 0, 0)},
      {"12/23/2026 12:00:00 AM", DateTime(2026, 12, 23, 0, 0, 0)},
      {"12/23/2026 10:00:00.25", DateTime(2026, 12, 23, 10, 0, 0, 250)},
      {"Wednesday, 23 December 2026", DateTime(2026, 12, 23)},
      {"wed, 23 dec 2026 08:30", DateTime(2026, 12, 23, 8, 30, 0)},
      {"2026-12-23T10:00:00", DateTime(2026, 12, 23, 10, 0, 0)},
      {"2026-12-23 10:00:00", DateTime(2026, 12, 23, 10, 0, 0)},
      {"02/29/2024 00:00:00", DateTime(2024, 2, 29)},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"garbage", std::nullopt},
      {"13/01/2026 00:00:00", std::nullopt},
      {"00/10/2026 00:00:00", std::nullopt},
      {"02/30/2026 00:00:00", std::nullopt},
      {"02/29/2026", std::nullopt},
      {"12/23/26 10:00:00", std::nullopt},
      {"12/23/10000", std::nullopt},
      {"01/01/0000", std::nullopt},
      {"12/23/2026 25:00:00", std::nullopt},
      {"12/23/2026 10:60:00", std::nullopt},
      {"12/23/2026 10:00:61", std::nullopt},
      {"12/23/2026 13:00:00 PM", std::nullopt},
      {"12/23/2026 10:00:00 extra", std::nullopt},
      {"12/23/202610:00:00", std::nullopt},
      {"12-23-2026", std::nullopt},
      {"12/23/2026 10:", std::nullopt},
      {"Thursday, 23 December 2026", std::nullopt},  // weekday does not match
      {"Someday, 23 December 2026", std::nullopt},
      {"Wednesday, 23 Decembre 2026", std::nullopt},
      {"12/23/2026\n10:00:00", std::nullopt},
      {"99999999999/1/2026", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = DateTime::TryParse(c.text);
    // Presence is compared before the values, so a wrong accept or reject fails by itself and an
    // empty optional is not dereferenced.
    EXPECT_EQ(got.has_value(), c.want.has_value()) << '"' << c.text << '"';
    if (got && c.want) {
      EXPECT_EQ(*got, *c.want) << c.text;
    }
  }
}

TEST(DateTime, ParseOfBadTextLogsAndGivesEarliest) {
  std::vector<std::string> errors;
  // The sink holds a reference to the local vector, so it must be removed before this test
  // returns.
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  engine::Debug::SetStderrEnabled(false);
  EXPECT_EQ(DateTime::Parse("not a date"), DateTime::MinValue());
  EXPECT_EQ(errors.size(), 1u);
  // A time alone is today at that time.
  engine::WallClock::Set(DateTime(2026, 12, 23, 10, 0, 0));
  // The clock was set by hand so that "today" is a known date here.
  EXPECT_EQ(DateTime::Parse("08:15"), DateTime(2026, 12, 23, 8, 15, 0));
  engine::WallClock::UseSystemClock();
  engine::Debug::RemoveSink(sink);
  engine::Debug::SetStderrEnabled(true);
}

TEST(WallClock, FollowsFrameClockOnceSet) {
  engine::WallClock::UseSystemClock();
  const DateTime start(2026, 12, 23, 10, 0, 0);
  {
    engine::Runtime rt;
    engine::WallClock::Set(start);
    EXPECT_EQ(DateTime::Now(), start);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 23));
    rt.Run(2.0f);
    // Once set, the wall clock moves with the frames of the Runtime, so two seconds of Run appear
    // in Now, to within 0.02 s.
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 2.0, 0.02);
    engine::WallClock::Advance(3600);
    // Advance adds to the time already run: 2 + 3600 = 3602 seconds.
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 3602.0, 0.02);
  }
  // A new Runtime restarts the frame clock; the wall clock does not go back.
  const DateTime before = DateTime::Now();
  {
    engine::Runtime rt;
    EXPECT_GE(DateTime::Now(), before);
    rt.Run(1.0f);
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 1.0, 0.02);
  }
  engine::WallClock::Set(DateTime(2026, 12, 31, 23, 59, 59));
  // No frames run between Set and Now, so the result can be compared exactly; the one second
  // carries across day, month and year.
  engine::WallClock::Advance(1);
  EXPECT_EQ(DateTime::Now(), DateTime(2027, 1, 1));

  engine::WallClock::UseSystemClock();
  EXPECT_FALSE(engine::WallClock::IsSet());
  // Duration drops the sign, as the two clock reads may differ either way.
  EXPECT_LT((DateTime::Now() - engine::WallClock::SystemNow()).Duration().TotalSeconds(), 1.0);
  // Advance also works on the system clock, here shifting it by one day. The last UseSystemClock
  // removes that shift for later tests.
  engine::WallClock::Advance(86400);
  EXPECT_NEAR((DateTime::Now() - engine::WallClock::SystemNow()).TotalSeconds(), 86400.0, 1.0);
  engine::WallClock::UseSystemClock();
}

}  // namespace
