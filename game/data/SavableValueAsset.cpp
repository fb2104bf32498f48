/*
 * Converts a single value to and from its saved JSON text, keeping the last text written.
 * GetMyData rebuilds that text only when the name or value has changed since. SetMyData compares
 * incoming text with it and parses only when they differ. Both paths must give the same value,
 * which is why the read-back value is kept beside the text.
 */
#include "game/data/SavableValueAsset.h"

#include <bit>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

namespace DataSystem {

namespace {
// The unnamed pointer only selects the overload for the value type, since a return type alone
// cannot.
std::optional<bool> Member(const JsonText::Json& j, const char* key, bool*) {
  return JsonText::BoolMember(j, key);
}
std::optional<int32_t> Member(const JsonText::Json& j, const char* key, int32_t*) {
  return JsonText::IntMember(j, key);
}
std::optional<float> Member(const JsonText::Json& j, const char* key, float*) {
  return JsonText::FloatMember(j, key);
}

std::string Text(bool v) { return v ? "true" : "false"; }
template <class T>
std::string Text(T v) {
  return std::to_string(v);
}
}  // namespace

template <class T, class Default>
bool SavableValueAsset<T, Default>::Written(const T& value) const {
  // The name is part of the text, so a renamed asset needs a new record even if its value is
  // unchanged.
  if (record_.empty() || recordName_ != this->Name) return false;
  // By bits for floats: -0 and 0 are written differently.
  if constexpr (std::is_same_v<T, float>)
    return std::bit_cast<uint32_t>(value) == std::bit_cast<uint32_t>(recordValue_);
  else
    return value == recordValue_;
}

template <class T, class Default>
SaveDataHolder SavableValueAsset<T, Default>::GetMyData() {
  if (!Written(this->Value)) {
    JsonText::Json j;
    j["Name"] = this->Name;
    if constexpr (std::is_same_v<T, float>) {
      // The read-back value can differ from the source: an infinite Value is written as 0, so it
      // must also load as 0.
      const double written = JsonText::FloatForJson(this->Value);
      j[ValueRecordField<T>::kKey] = written;
      // The library writes a double that reads back exactly.
      recordReadsAs_ = static_cast<float>(written);
    } else {
      j[ValueRecordField<T>::kKey] = this->Value;
      recordReadsAs_ = this->Value;
    }
    record_ = j.dump();
    recordName_ = this->Name;
    recordValue_ = this->Value;
  }
  return SaveDataHolder(this->Name, record_);
}

template <class T, class Default>
void SavableValueAsset<T, Default>::SetMyData(SaveDataHolder loadedData) {
  // The name inside the record is not checked: the data center matches by position.
  if (!record_.empty() && loadedData.jsondata == record_) {
    // Gives what parsing this text would give, not recordValue_, which may be the infinity it was
    // written from.
    this->Value = recordReadsAs_;
    return;
  }
  const auto j = JsonText::Parse(loadedData.jsondata);
  // A record without the field still parses and sets 0 or false; only bad JSON, a non-object or a
  // wrong type keeps the old value.
  const std::optional<T> v =
      j ? Member(*j, ValueRecordField<T>::kKey, static_cast<T*>(nullptr)) : std::nullopt;
  if (!v) {
    engine::Debug::LogError(std::string(ValueRecordField<T>::kAsset) + " " + this->Name + ": saved record '" +
                            loadedData.jsondata + "' does not parse; keeping " + Text(this->Value));
    return;
  }
  this->Value = *v;
}

// The header declares these extern, so a new value type needs a line in both places, a
// ValueRecordField and a Member overload.
template class SavableValueAsset<bool>;
template class SavableValueAsset<int32_t>;
template class SavableValueAsset<float, int32_t>;

}  // namespace DataSystem
