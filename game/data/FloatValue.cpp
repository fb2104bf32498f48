/*
 * Resets a non-savable float on enable and converts the value to and from its stored form.
 */
#include "game/data/FloatValue.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

namespace DataSystem {

void FloatValue::OnEnable() {
  Name = name();
  if (!savable) Value = 0;
}

nlohmann::json FloatValue::ValueAsJson() const { return JsonText::FloatForJson(Value); }

// The whole text must be one finite number: "1.5" is stored, while "1.5x", "" and "inf" return
// false and leave Value unchanged.
bool FloatValue::SetValueFromText(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  SetMyValue(v);
  return true;
}

}  // namespace DataSystem
