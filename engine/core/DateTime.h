#pragma once
// Local date-time and time-span values, counted in ticks of 100 ns like the engine's script
// runtime, from 0001-01-01 00:00:00 (no time zone: every DateTime is local wall time).
//
// Culture: the game runs with one invariant-like culture everywhere, so saved texts read
// back the same on every device: English month and day names, "/" between date parts,
// ":" between time parts, 24-hour clock. The default text is "MM/dd/yyyy HH:mm:ss" and the
// long date ("D") is "dddd, dd MMMM yyyy". Parse reads both back, plus the date alone and
// the sortable "yyyy-MM-ddTHH:mm:ss".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Fractions are kept to the nearest tick; beyond the range they clamp.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components keep the sign of the span (-1.5 h has Hours() -1, Minutes() -30).
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
  TimeSpan Negate() const { return TimeSpan(-ticks_); }

  // "[-][d.]hh:mm:ss[.fffffff]" (the constant format).
  std::string ToString() const;
  // A custom format: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, '\x' and quoted
  // literals, e.g. R"(hh\:mm\:ss)". The sign is never written (add "\-" if wanted). A
  // malformed format logs an error and gives the default text.
  std::string ToString(std::string_view format) const;

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;

 private:
  int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // The earliest representable moment, 01/01/0001 00:00:00.
  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks are clamped.
  constexpr explicit DateTime(int64_t ticks)
      : ticks_(ticks < 0           ? 0
               : ticks > kMaxTicks ? kMaxTicks
                                   : ticks) {}
  // Out-of-range parts (month 13, February 30) are clamped into range with an error log;
  // use FromParts to test a date for validity instead.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);

  // The wall clock (engine/platform/WallClock.h): the real local time, or the time the
  // headless runner or a test set.
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  int DayOfYear() const;  // 1..366
  engine::DayOfWeek DayOfWeek() const;

  // Results beyond the representable range are clamped to MinValue / MaxValue.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // Keeps the day of month where it exists, else the month's last day (Jan 31 + 1 -> Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }
  DateTime Subtract(TimeSpan span) const { return Add(-span); }
  TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Standard patterns "d" MM/dd/yyyy, "D" dddd, dd MMMM yyyy, "t" HH:mm, "T" HH:mm:ss,
  // "g", "G" (default), "f", "F" (long date with time), "s" yyyy-MM-ddTHH:mm:ss, "o"
  // (round trip with 7 fraction digits); otherwise a custom pattern of yyyy, yy, y, MMMM,
  // MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f.., F.., tt, "/", ":",
  // quoted and '\' literals.
  std::string ToString(std::string_view format) const;

  // Reads the texts ToString writes ("G", "D", "d", "g", "f", "F", "s", "o", "T"/"t" give
  // today's date), with single-digit parts and surrounding blanks allowed. Malformed text,
  // an impossible date or a weekday that does not match the date fails.
  static std::optional<DateTime> TryParse(std::string_view text);
  static bool TryParse(std::string_view text, DateTime& result);
  // Like TryParse; malformed text logs an error and gives MinValue.
  static DateTime Parse(std::string_view text);

  friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
  friend DateTime operator-(DateTime d, TimeSpan s) { return d.Add(-s); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend constexpr auto operator<=>(DateTime a, DateTime b) = default;
  friend constexpr bool operator==(DateTime a, DateTime b) = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
