#pragma once
// What tools (the headless runner, debug panels) need of a data asset that holds one
// value: read it as JSON and set it from text through its own setter, so it notifies.
#include <string_view>

// The declaration only: most users of a value asset never touch JSON.
#include <nlohmann/json_fwd.hpp>

namespace engine {

class ValueAccess {
 public:
  virtual ~ValueAccess() = default;
  virtual nlohmann::json ValueAsJson() const = 0;
  // False when the text does not parse as this value's type.
  virtual bool SetValueFromText(std::string_view text) = 0;
};

}  // namespace engine
