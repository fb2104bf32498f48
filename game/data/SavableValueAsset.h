#pragma once
// A single-value asset the data center saves. Its record is {"Name": name, FIELD: value},
// FIELD being the value type's ValueRecordField; a record that does not parse is logged
// and the value kept. Loading sets the value without notifying (nothing listens yet).
#include <cstdint>

#include "game/data/ISaveDataHolderJson.h"
#include "game/data/ValueAsset.h"

namespace DataSystem {

// The saved record's name for the value, and the asset kind the log names.
template <class T>
struct ValueRecordField;
template <>
struct ValueRecordField<bool> {
  static constexpr const char* kKey = "value";
  static constexpr const char* kAsset = "BoolValue";
};
template <>
struct ValueRecordField<int32_t> {
  static constexpr const char* kKey = "Value";
  static constexpr const char* kAsset = "IntValue";
};
template <>
struct ValueRecordField<float> {
  static constexpr const char* kKey = "Value";
  static constexpr const char* kAsset = "FloatValue";
};

template <class T, class Default = T>
class SavableValueAsset : public ValueAsset<T, Default>, public ISaveDataHolderJson {
 public:
  SaveDataHolder GetMyData() override;
  void SetMyData(SaveDataHolder loadedData) override;

 private:
  // The record last written, with the name and value it was written from and the value it
  // reads back as: the data center saves and reloads far more often than values change.
  bool Written(const T& value) const;
  std::string recordName_;
  T recordValue_{};
  T recordReadsAs_{};
  std::string record_;
};

extern template class SavableValueAsset<bool>;
extern template class SavableValueAsset<int32_t>;
extern template class SavableValueAsset<float, int32_t>;

}  // namespace DataSystem
