#pragma once
// Number texts as the game's script runtime writes them, in the one invariant-like culture
// (point for decimals, comma for groups, see DateTime.h).
//
// Rounding rule, used by every fixed-point and custom format: the value is first taken to
// 15 significant digits (7 for a float), then rounded half away from zero at the last
// kept place. So 2.675 -> "2.68" with "0.00", and 0.125f -> "0.13". The general format
// (ToString, "{0}") writes the shortest text that reads back to the same value.
//
// Format strings: standard "F"/"f"n, "N"/"n"n (grouped), "P"/"p"n (percent), "D"/"d"n and
// "X"/"x"n (integers), "G"/"g"/"R"/"r" (general), "E"/"e"n; anything else is a custom
// pattern of 0 and # digit slots, one ".", "," groups, "%", quoted and '\' literals and
// up to three ";" sections (positive;negative;zero).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a composite format. Floats keep their type: they round at 7 digits.
class FormatArg {
 public:
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T v) : v_(static_cast<int64_t>(v)) {}
  FormatArg(float v) : v_(v) {}
  FormatArg(double v) : v_(v) {}
  FormatArg(bool v) : v_(std::string(v ? "True" : "False")) {}
  FormatArg(char v) : v_(std::string(1, v)) {}
  FormatArg(const char* v) : v_(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : v_(std::string(v)) {}
  FormatArg(const std::string& v) : v_(v) {}

  // The argument formatted with `format` (empty: general).
  std::string Text(std::string_view format) const;

 private:
  std::variant<int64_t, float, double, std::string> v_;
};

// The general format: integers plain, floats as the shortest text that reads back ("0.1",
// "8.88", "1E+20", "NaN", "Infinity").
std::string ToString(int64_t value);
std::string ToString(float value);
std::string ToString(double value);
inline std::string ToString(int value) { return ToString(static_cast<int64_t>(value)); }

// With a format string ("0.00", "f1", "N0", ...). Integers take the same formats.
std::string ToString(double value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(int64_t value, std::string_view format);
inline std::string ToString(int value, std::string_view format) {
  return ToString(static_cast<int64_t>(value), format);
}

// The "fN" format: `decimals` digits after the point.
std::string ToStringF(double value, int decimals);
std::string ToStringF(float value, int decimals);

// Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces. A malformed
// item or a missing argument logs an error and is written as it stands.
std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatArgs(format, nullptr, 0);
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatArgs(format, list, sizeof...(Args));
  }
}

}  // namespace engine
