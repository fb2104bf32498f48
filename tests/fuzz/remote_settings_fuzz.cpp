// The remote settings record arrives from the publisher's dashboard. Any JSON gives a
// record, and the record written back out reads in as itself.
#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"
#include "game/abtest/RemoteConfigSettings.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  // Read as the game reads outside JSON: past the depth or size limit it never becomes a value.
  const auto j = engine::JsonInput::Parse(fuzz::Text(data, size));
  if (!j) return 0;
  const auto settings = Tarvex::RemoteConfigSettings::FromJson(*j);
  const nlohmann::ordered_json out = settings.ToJson();
  const auto again = Tarvex::RemoteConfigSettings::FromJson(nlohmann::json::parse(out.dump()));
  FUZZ_CHECK(again.ToJson() == out);
  return 0;
}
