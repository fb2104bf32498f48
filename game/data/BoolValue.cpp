#include "game/data/BoolValue.h"

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

namespace DataSystem {

void BoolValue::OnEnable() {
  SetName();
  if (!savable) Value = false;
}

SaveDataHolder BoolValue::GetMyData() {
  const Booler rec(Name, Value);
  JsonText::Json j;
  j["Name"] = rec.Name;
  j["value"] = rec.value;
  return SaveDataHolder(Name, j.dump());
}

void BoolValue::SetMyData(SaveDataHolder loadedData) {
  const auto j = JsonText::Parse(loadedData.jsondata);
  const auto v = j ? JsonText::BoolMember(*j, "value") : std::nullopt;
  if (!v) {
    engine::Debug::LogError("BoolValue " + Name + ": saved record '" + loadedData.jsondata +
                            "' does not parse; keeping " + (Value ? "true" : "false"));
    return;
  }
  Value = *v;
}

bool BoolValue::SetValueFromText(std::string_view text) {
  if (text == "true" || text == "1") {
    SetMyValue(true);
  } else if (text == "false" || text == "0") {
    SetMyValue(false);
  } else {
    return false;
  }
  return true;
}

nlohmann::json BoolValue::ValueAsJson() const { return Value; }

}  // namespace DataSystem
