#pragma once
// JSON from outside the game (files, stored documents, SDK answers, runner lines) is read
// through here: parsed once into a value, refusing text nested deeper than kMaxDepth or
// longer than kMaxBytes. The nesting is measured before the parser builds anything, so no
// later copy, comparison or dump of an accepted value recurses past the limit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::JsonInput {

inline constexpr int kMaxDepth = 64;
inline constexpr size_t kMaxBytes = size_t{16} << 20;

// Deepest nesting of arrays and objects in `text` (strings skipped), counted up to
// `stopAt` and no further.
int NestingDepth(std::string_view text, int stopAt = kMaxDepth + 1);
// Why `text` is refused before parsing ("is nested deeper than 64 levels", "is longer
// than ... bytes"), or nullopt when it is within the limits.
std::optional<std::string> LimitProblem(std::string_view text);

// The value, or nullopt with `why` set ("is not valid JSON" or a limit problem), phrased to
// follow the name of what was read: "SDK configuration " + why.
template <class Json = nlohmann::json>
std::optional<Json> Parse(std::string_view text, std::string* why = nullptr) {
  if (auto problem = LimitProblem(text)) {
    if (why) *why = std::move(*problem);
    return std::nullopt;
  }
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (why) *why = "is not valid JSON";
    return std::nullopt;
  }
  return j;
}

}  // namespace engine::JsonInput
