#pragma once
// A shared 32-bit integer. The one named "MainScore" (the coin balance) is mirrored to the
// prefs key of the same name: every write goes to the store and is flushed at once, and
// every read comes from the store, which is the authority for the balance.
#include <cstdint>

#include "game/data/SavableValueAsset.h"

namespace DataSystem {

struct IntBasic {
  std::string Name;
  int32_t Value = 0;
  IntBasic() = default;
  IntBasic(std::string n, int32_t v) : Name(std::move(n)), Value(v) {}
  void FollowThisMethid() {}
};

class IntValue : public SavableValueAsset<int32_t> {
 public:
  static constexpr const char* kMainScore = "MainScore";

  void AutoIncreaseByOne() { SetMyValue(MyValue() + 1); }

  void OnEnable() override;
  void ResetMyData() override { Value = defaultValue; }

  nlohmann::json ValueAsJson() const override;
  nlohmann::json ReadValueAsJson() override;
  bool SetValueFromText(std::string_view text) override;

 protected:
  int32_t Read() override;
  void AfterStore() override;

 private:
  bool IsMainScore() const { return Name == kMainScore; }
};

}  // namespace DataSystem
