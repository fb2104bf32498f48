/*
 * Clears the position on enable when it is not savable, and converts it from text and to a JSON
 * array of three numbers.
 */
#include "game/data/Vector3Value.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace DataSystem {

void Vector3Value::OnEnable() {
  SetName();
  if (!savable) Value = engine::Vector3{0, 0, 0};
}

bool Vector3Value::SetValueFromText(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == '[' || c == ']' || c == ',') c = ' ';
  std::istringstream in(s);
  float x = 0, y = 0, z = 0;
  std::string rest;
  // The second read must fail: "1 2 3 4" has something left over and is refused, leaving the
  // position unchanged.
  if (!(in >> x >> y >> z) || (in >> rest)) return false;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return false;
  SetMyValue(engine::Vector3{x, y, z});
  return true;
}

nlohmann::json Vector3Value::ValueAsJson() const { return {Value.x, Value.y, Value.z}; }

}  // namespace DataSystem
