#pragma once
// A shared text. Never saved or reset by code; keeps its value when enabled.
#include "game/data/ValueAsset.h"

namespace DataSystem {

class StringValue : public ValueAsset<std::string> {
 public:
  nlohmann::json ValueAsJson() const override { return Value; }
  bool SetValueFromText(std::string_view text) override {
    SetMyValue(std::string(text));
    return true;
  }
};

}  // namespace DataSystem
