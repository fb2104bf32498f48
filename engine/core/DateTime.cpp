/*
 * Converts calendar dates, clock times and text to one 64-bit tick count, starting at midnight of
 * 0001-01-01, and back. DaysFromCivil and CivilFromDays translate between a date and a day number,
 * and the time of day is what remains of the ticks within a day. FromParts is the strict range
 * check behind both the parts constructor and TryParse. The formatters walk a pattern in runs of
 * equal letters. Bad formats and out-of-range parts are logged and replaced by a fallback, while a
 * failed TryParse stays quiet.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {

// Indexed by month minus one.
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
// Sunday comes first, to match the numbers that DateTime::DayOfWeek computes; TryParse compares
// against the same index.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Days from 0001-01-01 (day 0) of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The fraction 153/5 reproduces the run of 30- and 31-day months counted from March: April gives
  // (153 + 2) / 5 = 31 days before it, May gives 308 / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constants net to -306, the days from 1 March of year 0 to 1 January of year 1, so that
  // 0001-01-01 comes out as 0.
  return era * 146097 + doe - 719468 + 719162;
}

struct Civil {
  int year, month, day;
};

// The inverse of DaysFromCivil: undoes the offset, then finds the 400-year era, the year in it,
// the day of the March-based year and lastly the month.
Civil CivilFromDays(int64_t days) {
  const int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends year 3:
  // (1460 - 1) / 365 gives 3, where a plain division would give 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: day 31 gives (155 + 2) / 153 = 1, which is April, and the next line
  // makes it the 1st.
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February move back to the calendar year they belong to.
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// A sum of two values can overflow only when both have the same sign, so the sign of b tells which
// limit was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// Rounds to the nearest tick. NaN and values beyond int64_t are handled before the cast, which
// would be undefined for them; the 9.2e18 bound lies just inside the type's range of about
// 9.22e18, and infinities fall under it too.
int64_t TicksFromDouble(double value, int64_t scale) {
  const double t = std::round(value * static_cast<double>(scale));
  if (std::isnan(t)) return 0;
  if (t >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (t <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(t);
}

// The width is a minimum: 7 at width 2 gives "07", while 123 is written whole.
void AppendPadded(std::string& out, int64_t value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
  out += buf;
}

// Counts the equal characters from f[i]: 4 at the start of "yyyy-MM". It is at least 1, so i must
// lie inside the text.
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// Appends a quoted literal starting at f[i] (the quote); returns the index after it, or
// npos when the quote is not closed.
size_t AppendQuoted(std::string_view f, size_t i, std::string& out) {
  const char q = f[i];
  for (size_t j = i + 1; j < f.size(); ++j) {
    // A backslash takes the next character literally, so an escaped quote does not end the
    // literal.
    if (f[j] == '\\' && j + 1 < f.size()) {
      out += f[++j];
    } else if (f[j] == q) {
      return j + 1;
    } else {
      out += f[j];
    }
  }
  return std::string_view::npos;
}

// Expands a one-letter format into a full pattern; an empty result means the letter is unknown.
// Case matters: 'd' is the short date and 'D' the long one.
std::string_view StandardPattern(char c) {
  switch (c) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'r':
    case 'R':
      // GMT has to be quoted, because its M would otherwise print the month.
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

// A cursor over text being parsed.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool End() const { return i >= s.size(); }
  // The zero at the end of the text lets Eat fail there without a bounds check of its own.
  char Peek() const { return End() ? '\0' : s[i]; }
  void SkipBlanks() {
    while (!End() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  // Reads minDigits..maxDigits decimal digits.
  bool Int(int minDigits, int maxDigits, int& value, int* digits = nullptr) {
    // Stops at maxDigits and leaves further digits for the next read. With too few digits it
    // returns false, but the cursor has already moved past those it read.
    int n = 0;
    int64_t v = 0;
    while (!End() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
      v = v * 10 + (s[i++] - '0');
      ++n;
    }
    if (n < minDigits) return false;
    value = static_cast<int>(v);
    if (digits) *digits = n;
    return true;
  }
  std::string_view Word() {
    const size_t start = i;
    while (!End() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(start, i - start);
  }
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The casts matter because tolower is undefined for negative char values other than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Index of a full or three-letter name, or -1.
template <size_t N>
int NameIndex(const std::array<const char*, N>& names, std::string_view word) {
  for (size_t k = 0; k < N; ++k) {
    const std::string_view full = names[k];
    // "Sep" and "september" both match, "Sept" does not, and an empty word matches nothing.
    if (EqualsNoCase(word, full) || EqualsNoCase(word, full.substr(0, 3))) return static_cast<int>(k);
  }
  return -1;
}

struct ParsedTime {
  int hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
};

// H:m[:s[.f]] [AM|PM]
bool ReadTime(Reader& r, ParsedTime& t) {
  // Limits the digits, not the values; hours, minutes and seconds are range-checked later by
  // FromParts.
  if (!r.Int(1, 2, t.hour) || !r.Eat(':') || !r.Int(1, 2, t.minute)) return false;
  if (r.Eat(':')) {
    if (!r.Int(1, 2, t.second)) return false;
    if (r.Eat('.')) {
      int digits = 0, value = 0;
      if (!r.Int(1, 7, value, &digits)) return false;
      int64_t ticks = value;
      // Pads the fraction to seven digits, so ".5" becomes 5000000 ticks and ".05" becomes 500000.
      for (int k = digits; k < 7; ++k) ticks *= 10;
      t.fractionTicks = ticks;
    }
  }
  const size_t mark = r.i;
  r.SkipBlanks();
  const std::string_view designator = r.Word();
  if (EqualsNoCase(designator, "AM") || EqualsNoCase(designator, "PM")) {
    if (t.hour < 1 || t.hour > 12) return false;
    // The remainder maps 12 AM to 0 and 12 PM to 12; 3 PM becomes 15.
    t.hour = t.hour % 12 + (EqualsNoCase(designator, "PM") ? 12 : 0);
  } else {
    // Goes back to before the blanks, so that a word other than AM or PM is still there for
    // TryParse to reject.
    r.i = mark;
  }
  return true;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts may exceed their usual range: 90 minutes become 1 hour 30. Widening days first makes the
// whole chain 64-bit.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(((((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 +
              milliseconds) *
             TicksPerMillisecond) {}

// These factories keep fractions to the nearest tick and saturate at the int64_t limits through
// TicksFromDouble.
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(TicksFromDouble(days, TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(TicksFromDouble(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(TicksFromDouble(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(TicksFromDouble(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(TicksFromDouble(ms, TicksPerMillisecond)); }

std::string TimeSpan::ToString() const {
  std::string out;
  // Magnitude in unsigned arithmetic: MinValue has no positive counterpart.
  const uint64_t mag = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  const uint64_t days = mag / TicksPerDay;
  // The day part appears only when it is not zero: 26.5 hours print as "1.02:30:00", 2.5 hours as
  // "02:30:00".
  if (days) out += std::to_string(days) + '.';
  AppendPadded(out, static_cast<int64_t>(mag / TicksPerHour % 24), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(mag / TicksPerMinute % 60), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(mag / TicksPerSecond % 60), 2);
  // A fraction is written with all seven digits, as ".5000000", and is left out when zero.
  if (const uint64_t frac = mag % TicksPerSecond) {
    out += '.';
    AppendPadded(out, static_cast<int64_t>(frac), 7);
  }
  return out;
}

// Custom patterns print the magnitude without a sign; the default form writes the minus. A
// malformed pattern is logged, and the default form is returned in place of the partial text.
std::string TimeSpan::ToString(std::string_view f) const {
  if (f.empty() || f == "c" || f == "t" || f == "T") return ToString();
  const uint64_t mag = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  std::string out;
  for (size_t i = 0; i < f.size();) {
    const char c = f[i];
    const size_t n = RunLength(f, i);
    bool bad = false;
    switch (c) {
      case 'd':
        if (n > 8)
          bad = true;
        else
          AppendPadded(out, static_cast<int64_t>(mag / TicksPerDay), static_cast<int>(n));
        i += n;
        break;
      case 'h':
      case 'm':
      case 's': {
        if (n > 2) {
          bad = true;
          break;
        }
        const uint64_t unit = c == 'h' ? TicksPerHour : c == 'm' ? TicksPerMinute : TicksPerSecond;
        const uint64_t wrap = c == 'h' ? 24 : 60;
        // Wraps within the next larger unit: for 26 hours "h" prints 2, and the full day shows
        // only through "d".
        AppendPadded(out, static_cast<int64_t>(mag / unit % wrap), static_cast<int>(n));
        i += n;
        break;
      }
      case 'f':
      case 'F': {
        if (n > 7) {
          bad = true;
          break;
        }
        std::string digits;
        AppendPadded(digits, static_cast<int64_t>(mag % TicksPerSecond), 7);
        // Cuts digits off without rounding: "ff" prints 0.9876543 seconds as 98.
        digits.resize(n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) {
          bad = true;
          break;
        }
        out += f[i + 1];
        i += 2;
        break;
      case '\'':
      case '"': {
        const size_t next = AppendQuoted(f, i, out);
        if (next == std::string_view::npos) {
          bad = true;
          break;
        }
        i = next;
        break;
      }
      case '%':
        ++i;
        break;
      default:
        // Any other character is an error, separators included, so a colon has to be escaped or
        // quoted, as in "hh':'mm".
        bad = true;
    }
    if (bad) {
      Debug::LogError("TimeSpan format \"" + std::string(f) + "\" is malformed at position " +
                      std::to_string(i));
      return ToString();
    }
  }
  return out;
}

// ---- DateTime ----

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Zero days for an invalid month keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Refuses instead of adjusting: 30 February or second 60 gives an empty result.
std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day);
  return DateTime(days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (auto exact = FromParts(year, month, day, hour, minute, second, millisecond)) {
    ticks_ = exact->ticks_;
    return;
  }
  Debug::LogError("DateTime " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                  std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                  std::to_string(second) + " is out of range; clamped");
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Year and month are clamped first because the last day depends on them: 2023-02-30 becomes 28
  // February. After this all parts are in range, so the second FromParts has a value to
  // dereference.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  ticks_ = FromParts(year, month, day, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                     std::clamp(second, 0, 59), std::clamp(millisecond, 0, 999))
               ->ticks_;
}

DateTime DateTime::Now() { return WallClock::Now(); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }

int DateTime::DayOfYear() const {
  const int64_t days = ticks_ / TimeSpan::TicksPerDay;
  // The distance from 1 January plus one, so that day counts as 1.
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
// Saturates on overflow, where plain signed addition would be undefined.
DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(SaturatingAdd(ticks_, ticks)); }
DateTime DateTime::AddMilliseconds(double ms) const {
  return AddTicks(TicksFromDouble(ms, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const {
  return AddTicks(TicksFromDouble(s, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double m) const {
  return AddTicks(TicksFromDouble(m, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double h) const { return AddTicks(TicksFromDouble(h, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double d) const { return AddTicks(TicksFromDouble(d, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
  const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  // Numbers months from year 0. 31 January 2024 plus one month is 24288 + 0 + 1 = 24289, which
  // splits into year 2024 and February; the day is then cut to 29.
  const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  // Index 12 is January of year 1 and 120000 would be January of year 10000, so results outside
  // years 1 to 9999 become the limits.
  if (index < 12) return MinValue();
  if (index >= 10000 * 12) return MaxValue();
  const int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
  const int day = std::min(c.day, DaysInMonth(year, month));
  return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + TimeOfDay().Ticks());
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view f) const {
  if (f.empty()) f = "G";
  // A single character names a standard pattern; longer text is read as a custom one.
  if (f.size() == 1) {
    const std::string_view standard = StandardPattern(f[0]);
    if (standard.empty()) {
      Debug::LogError("DateTime format \"" + std::string(f) + "\" is not a known pattern");
      return ToString("G");
    }
    f = standard;
  }
  const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
  std::string out;
  for (size_t i = 0; i < f.size();) {
    const char ch = f[i];
    const size_t n = RunLength(f, i);
    const int w = static_cast<int>(n);
    switch (ch) {
      case 'y':
        // One or two letters print the year within its century, 2024 as "24"; longer runs print
        // the whole year padded to the run's length.
        if (n <= 2)
          AppendPadded(out, c.year % 100, w);
        else
          AppendPadded(out, c.year, w);
        i += n;
        break;
      case 'M':
        if (n <= 2)
          AppendPadded(out, c.month, w);
        else
          out += n == 3 ? std::string(kMonthNames[c.month - 1], 3) : kMonthNames[c.month - 1];
        i += n;
        break;
      case 'd':
        if (n <= 2) {
          AppendPadded(out, c.day, w);
        } else {
          // Three letters give the short day name and longer runs the full one, just as for
          // months.
          const char* name = kDayNames[static_cast<int>(DayOfWeek())];
          out += n == 3 ? std::string(name, 3) : name;
        }
        i += n;
        break;
      case 'H':
        AppendPadded(out, Hour(), std::min(w, 2));
        i += n;
        break;
      case 'h':
        // Hours 0 and 12 both print as 12 on the 12-hour clock.
        AppendPadded(out, Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(w, 2));
        i += n;
        break;
      case 'm':
        AppendPadded(out, Minute(), std::min(w, 2));
        i += n;
        break;
      case 's':
        AppendPadded(out, Second(), std::min(w, 2));
        i += n;
        break;
      case 'f':
      case 'F': {
        std::string digits;
        AppendPadded(digits, ticks_ % TimeSpan::TicksPerSecond, 7);
        // Has seven digits to give, so a longer run prints no more than that.
        digits.resize(std::min<size_t>(n, 7));
        if (ch == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // An empty fraction takes its separating point with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        i += n;
        break;
      }
      case 't':
        out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
        i += n;
        break;
      case 'z':
      case 'K':
        // Local times carry no zone in this game.
        i += n;
        break;
      case '\\':
        // A backslash at the very end prints nothing, and the index then passes the end and stops
        // the loop.
        if (i + 1 < f.size()) out += f[i + 1];
        i += 2;
        break;
      case '\'':
      case '"': {
        const size_t next = AppendQuoted(f, i, out);
        // An unclosed quote makes the rest of the pattern literal; AppendQuoted has already
        // written it.
        i = next == std::string_view::npos ? f.size() : next;
        break;
      }
      // Lets a lone letter be used as a custom pattern: "%d" prints the day, while "d" means the
      // short date.
      case '%':
        ++i;
        break;
      default:
        // Other characters print as they are, so '/', ':' and '-' need no quotes here.
        out += ch;
        ++i;
    }
  }
  return out;
}

// Accepts a date led by a weekday name, MM/dd/yyyy, yyyy-MM-dd, or a time alone; a date may be
// followed by a time. The whole text has to be used up, blanks at either end aside.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Reader r{text};
  r.SkipBlanks();
  int year = 0, month = 0, day = 0, weekday = -1;
  ParsedTime t;
  bool haveDate = true, haveTime = false;
  if (std::isalpha(static_cast<unsigned char>(r.Peek()))) {
    // dddd, dd MMMM yyyy [time]
    weekday = NameIndex(kDayNames, r.Word());
    if (weekday < 0) return std::nullopt;
    r.Eat(',');
    r.SkipBlanks();
    if (!r.Int(1, 2, day)) return std::nullopt;
    r.SkipBlanks();
    // The +1 gives months from 1 and turns the -1 for an unknown name into 0.
    month = NameIndex(kMonthNames, r.Word()) + 1;
    if (month == 0) return std::nullopt;
    r.SkipBlanks();
    if (!r.Int(4, 4, year)) return std::nullopt;
  } else {
    int first = 0, digits = 0;
    const size_t start = r.i;
    if (!r.Int(1, 4, first, &digits)) return std::nullopt;
    if (r.Eat('/')) {
      month = first;
      // The digit check refuses a year in the month's place, such as "2024/01/05".
      if (digits > 2 || !r.Int(1, 2, day) || !r.Eat('/') || !r.Int(4, 4, year)) return std::nullopt;
    } else if (digits == 4 && r.Eat('-')) {
      year = first;
      if (!r.Int(1, 2, month) || !r.Eat('-') || !r.Int(1, 2, day)) return std::nullopt;
      if (r.Eat('T')) {
        // After a 'T' the time is required; after a blank it may be missing.
        if (!ReadTime(r, t)) return std::nullopt;
        haveTime = true;
      }
    } else if (r.Peek() == ':') {
      // The number just read was the hour, so the cursor goes back and ReadTime reads it again.
      r.i = start;
      haveDate = false;
    } else {
      return std::nullopt;
    }
  }
  if (!haveTime) {
    const size_t mark = r.i;
    r.SkipBlanks();
    if (!r.End()) {
      if (haveDate && r.i == mark) return std::nullopt;  // time glued to the date
      if (!ReadTime(r, t)) return std::nullopt;
    }
  }
  r.SkipBlanks();
  if (!r.End()) return std::nullopt;
  // A time alone is taken to be today's.
  if (!haveDate) {
    const DateTime today = Today();
    year = today.Year();
    month = today.Month();
    day = today.Day();
  }
  auto result = FromParts(year, month, day, t.hour, t.minute, t.second);
  if (!result) return std::nullopt;
  // The weekday has to fit the date: "Tuesday, 01 January 2024" fails because that day was a
  // Monday.
  if (weekday >= 0 && static_cast<int>(result->DayOfWeek()) != weekday) return std::nullopt;
  // The fraction is added as ticks because FromParts goes no finer than milliseconds.
  return result->AddTicks(t.fractionTicks);
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  auto parsed = TryParse(text);
  // Leaves `result` unchanged on failure.
  if (!parsed) return false;
  result = *parsed;
  return true;
}

// For text that is expected to be valid: a failure is logged and gives MinValue, which the caller
// cannot tell from that date written out.
DateTime DateTime::Parse(std::string_view text) {
  if (auto parsed = TryParse(text)) return *parsed;
  Debug::LogError("DateTime text \"" + std::string(text) + "\" is not a date; read as " +
                  MinValue().ToString());
  return MinValue();
}

}  // namespace engine
