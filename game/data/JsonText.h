#pragma once
// Helpers shared by the savable records: compact JSON with keys in field order, floats
// written in their shortest round-tripping form, and a parse that never throws.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace DataSystem::JsonText {

using Json = nlohmann::ordered_json;

// 0.1f is written as 0.1, not as the double nearest to the float.
double FloatForJson(float f);
// Null when the text is not JSON or is past the input limits (engine/core/JsonInput.h);
// then `why` says which ("is not valid JSON", "is nested deeper than 64 levels").
std::optional<Json> Parse(std::string_view text, std::string* why = nullptr);
// The member as the wanted type: nullopt when present with another type (a record that
// does not parse), the fallback when absent (a missing member reads 0 or false).
std::optional<int> IntMember(const Json& obj, const char* key, int fallback = 0);
std::optional<float> FloatMember(const Json& obj, const char* key, float fallback = 0);
std::optional<bool> BoolMember(const Json& obj, const char* key, bool fallback = false);

}  // namespace DataSystem::JsonText
