/*
 * Sets a switch's value at enabling and converts it from text and to JSON.
 */
#include "game/data/BoolValue.h"

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

namespace DataSystem {

void BoolValue::OnEnable() {
  SetName();
  if (!savable) Value = false;
}

// Accepts four exact lower-case texts; anything else, such as "True", returns false and leaves the
// value alone.
bool BoolValue::SetValueFromText(std::string_view text) {
  if (text == "true" || text == "1") {
    SetMyValue(true);
  } else if (text == "false" || text == "0") {
    SetMyValue(false);
  } else {
    return false;
  }
  return true;
}

nlohmann::json BoolValue::ValueAsJson() const { return Value; }

}  // namespace DataSystem
