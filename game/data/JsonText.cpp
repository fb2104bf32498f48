/*
 * Turns floats into doubles that print short, and reads typed members out of parsed records. The
 * member readers share one pattern: a non-object gives nullopt, an absent or null member gives the
 * fallback, and a wrong type gives nullopt. Callers can therefore tell a damaged record from one
 * that merely lacks a field.
 */
#include "game/data/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/JsonInput.h"

namespace DataSystem::JsonText {

double FloatForJson(float f) {
  if (!std::isfinite(f)) return 0.0;  // JSON has no infinities; a record must stay readable
  char buf[32];
  // One byte is held back because to_chars writes no terminator and strtod needs one.
  auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
  *res.ptr = '\0';
  // Reparsing the shortest text gives the double nearest to 0.1, where a plain cast would print as
  // 0.10000000149011612.
  return std::strtod(buf, nullptr);
}

std::optional<Json> Parse(std::string_view text, std::string* why) {
  return engine::JsonInput::Parse<Json>(text, why);
}

std::optional<int> IntMember(const Json& obj, const char* key, int fallback) {
  if (!obj.is_object()) return std::nullopt;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (it->is_number_integer()) {
    const auto v = it->get<int64_t>();
    // Checked while still 64 bits wide, so 3000000000 gives nullopt instead of a wrapped int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
  }
  if (it->is_number_float()) {
    // A whole number written as 12.0 is still the integer 12; anything else is not an int.
    const double d = it->get<double>();
    // 12.5 fails the trunc test; the range tests must come before the cast, which is undefined for
    // a double outside int.
    if (d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(d);
  }
  return std::nullopt;
}

std::optional<float> FloatMember(const Json& obj, const char* key, float fallback) {
  if (!obj.is_object()) return std::nullopt;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) return std::nullopt;
  // Integers count as numbers too, so a field written as 3 reads as 3.0f.
  return static_cast<float>(it->get<double>());
}

std::optional<bool> BoolMember(const Json& obj, const char* key, bool fallback) {
  if (!obj.is_object()) return std::nullopt;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

}  // namespace DataSystem::JsonText
