/*
 * Takes any text, even empty, as the new value, and sets it through SetMyValue so listeners hear.
 */
#include "game/data/StringValue.h"

#include <nlohmann/json.hpp>

namespace DataSystem {

nlohmann::json StringValue::ValueAsJson() const { return Value; }

bool StringValue::SetValueFromText(std::string_view text) {
  SetMyValue(std::string(text));
  return true;
}

}  // namespace DataSystem
