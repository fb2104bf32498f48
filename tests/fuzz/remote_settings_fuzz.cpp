// The remote settings record arrives from the publisher's dashboard. Any JSON gives a
// record, and the record written back out reads in as itself.
#include <nlohmann/json.hpp>

#include "game/abtest/RemoteConfigSettings.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const nlohmann::json j = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
  if (j.is_discarded()) return 0;
  const auto settings = Tarvex::RemoteConfigSettings::FromJson(j);
  const nlohmann::ordered_json out = settings.ToJson();
  const auto again = Tarvex::RemoteConfigSettings::FromJson(nlohmann::json::parse(out.dump()));
  FUZZ_CHECK(again.ToJson() == out);
  return 0;
}
