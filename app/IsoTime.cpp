/*
 * Converts between calendar fields and a fixed-width text. ParseIsoTime checks the shape first,
 * with Digits reading each field at its fixed offset, and checks the ranges afterwards, with
 * DaysIn giving the last day of the month.
 */
#include "app/IsoTime.h"

#include <charconv>
#include <cstdio>

namespace app {

namespace {
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
  // Testing the end first keeps the loop and from_chars inside the text.
  if (at + n > s.size()) return false;
  for (size_t i = at; i < at + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  std::from_chars(s.data() + at, s.data() + at + n, out);
  return true;
}
int DaysIn(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The caller tests the month first, so the index stays within 0 to 11. February has 29 days in
  // 2000 but 28 in 2100.
  return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::string IsoTime::ToString() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::optional<IsoTime> ParseIsoTime(std::string_view s) {
  IsoTime t;
  // The size test comes before s[4] and s[7], so neither index can pass the end.
  if (!Digits(s, 0, 4, t.year) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, t.month) || s[7] != '-' ||
      !Digits(s, 8, 2, t.day))
    return std::nullopt;
  if (s.size() != 10) {
    if (s.size() != 19 || (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, t.hour) || s[13] != ':' ||
        !Digits(s, 14, 2, t.minute) || s[16] != ':' || !Digits(s, 17, 2, t.second))
      return std::nullopt;
  }
  if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysIn(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace app
