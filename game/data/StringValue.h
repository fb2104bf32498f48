#pragma once
// A shared text. Never saved or reset by code; keeps its value when enabled.
#include "game/data/ValueAsset.h"

namespace DataSystem {

class StringValue : public ValueAsset<std::string> {
 public:
  nlohmann::json ValueAsJson() const override;
  bool SetValueFromText(std::string_view text) override;
};

}  // namespace DataSystem
