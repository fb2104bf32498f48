#pragma once
// A shared switch. A non-savable switch starts false whatever its default: only
// ResetMyData applies the default.
#include "game/data/SavableValueAsset.h"

namespace DataSystem {

class BoolValue : public SavableValueAsset<bool> {
 public:
  // The saved record; its flag is under the lower-case key "value".
  struct Booler {
    std::string Name;
    bool value = false;
    Booler() = default;
    Booler(std::string n, bool v) : Name(std::move(n)), value(v) {}
  };

  void OnEnable() override;
  void ResetMyData() override { Value = defaultValue; }

  nlohmann::json ValueAsJson() const override;
  bool SetValueFromText(std::string_view text) override;
};

}  // namespace DataSystem
