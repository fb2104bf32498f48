#pragma once
// A shared float. Its default is a whole number (the editor field is an integer), and a
// non-savable float starts at 0 whatever its default: only ResetMyData applies it.
#include <utility>

#include "game/data/SavableValueAsset.h"

namespace DataSystem {

struct FloatBasic {
  std::string Name;
  float Value = 0;
  FloatBasic() = default;
  FloatBasic(std::string n, float v) : Name(std::move(n)), Value(v) {}
};

class FloatValue : public SavableValueAsset<float, int32_t> {
 public:
  void OnEnable() override;
  void ResetMyData() override { Value = static_cast<float>(defaultValue); }

  std::pair<std::string, float> GetSavableData() const { return {Name, Value}; }
  void SetSavable(const std::pair<std::string, float>& tple, bool /*reset*/) {
    if (tple.first == Name) SetMyValue(tple.second);
  }

  nlohmann::json ValueAsJson() const override;
  bool SetValueFromText(std::string_view text) override;
};

}  // namespace DataSystem
