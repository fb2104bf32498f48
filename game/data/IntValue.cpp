/*
 * Ties the integer asset to its text and JSON forms and, for the coin balance, to the prefs store.
 * SetMyValue sets the field and then calls AfterStore, so the store is written and flushed before
 * listeners run. Reads of the balance go back through the store.
 */
#include "game/data/IntValue.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/data/JsonText.h"

namespace DataSystem {

void IntValue::OnEnable() {
  SetName();
  if (!savable) Value = defaultValue;
}

int32_t IntValue::Read() {
  // With no balance stored yet, the field is the fallback, lifted to at least 0: a Value of -5
  // reads as 0.
  if (IsMainScore()) Value = engine::PlayerPrefs::GetInt(kMainScore, std::max(0, Value));
  return Value;
}

void IntValue::AfterStore() {
  if (!IsMainScore()) return;
  engine::PlayerPrefs::SetInt(kMainScore, Value);
  engine::PlayerPrefs::Save();
}

nlohmann::json IntValue::ValueAsJson() const {
  // Being const, this reads the store without refreshing Value.
  if (IsMainScore()) return engine::PlayerPrefs::GetInt(kMainScore, std::max(0, Value));
  return Value;
}

nlohmann::json IntValue::ReadValueAsJson() { return MyValue(); }

bool IntValue::SetValueFromText(std::string_view text) {
  int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must fill the whole text and fit 32 bits: "12x" and "" are refused and nothing is
  // set or notified.
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  SetMyValue(v);
  return true;
}

}  // namespace DataSystem
