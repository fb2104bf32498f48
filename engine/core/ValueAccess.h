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
  // A snapshot of the stored value; reading it changes nothing.
  virtual nlohmann::json ValueAsJson() const = 0;
  // The value as the game reads it, through the value's own read (which may update it).
  virtual nlohmann::json ReadValueAsJson();
  // False when the text does not parse as this value's type.
  virtual bool SetValueFromText(std::string_view text) = 0;
};

}  // namespace engine
