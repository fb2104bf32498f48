/*
 * Converts the settings record to and from JSON through one table that pairs each key with a bool
 * member, so reading and writing share the same names. Reading starts from a default record and
 * overwrites just the fields whose values can be taken as a switch; writing emits every row. A
 * bool member with no row in the table is neither read nor written.
 */
#include "game/abtest/RemoteConfigSettings.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"

namespace Tarvex {

namespace {
struct Field {
  const char* key;
  // A pointer to member names a field without an object, so the same row can fill a new record and
  // read a const one.
  bool RemoteConfigSettings::*member;
};
// Row order is also the key order of ToJson's output, because ordered_json keeps insertion order.
constexpr Field kFields[] = {
    {"remoteSettingsActivated", &RemoteConfigSettings::remoteSettingsActivated},
    {"useShop", &RemoteConfigSettings::useShop},
    {"useVerticality", &RemoteConfigSettings::useVerticality},
    {"useZonning", &RemoteConfigSettings::useZonning},
    {"UseExtraLifeRW", &RemoteConfigSettings::UseExtraLifeRW},
    {"useBonusLevel", &RemoteConfigSettings::useBonusLevel},
    {"useBaseEnd", &RemoteConfigSettings::useBaseEnd},
    {"useBaseEndMoneyMultiplier", &RemoteConfigSettings::useBaseEndMoneyMultiplier},
    {"useSpinnWheelEnd", &RemoteConfigSettings::useSpinnWheelEnd},
    {"useFSOnRestart", &RemoteConfigSettings::useFSOnRestart},
    {"useCutProgression", &RemoteConfigSettings::useCutProgression},
    {"useCoins", &RemoteConfigSettings::useCoins},
    {"useCutMultiplier", &RemoteConfigSettings::useCutMultiplier},
    {"useMap", &RemoteConfigSettings::useMap},
    {"useMeterRw", &RemoteConfigSettings::useMeterRw},
};
}  // namespace

RemoteConfigSettings RemoteConfigSettings::FromJson(const nlohmann::json& remote) {
  RemoteConfigSettings s;
  // Null gives the defaults with no log line, unlike other values that are not objects.
  if (remote.is_null()) return s;
  if (!remote.is_object()) {
    engine::Debug::LogError("RemoteConfigSettings: remote settings are not an object; using the defaults");
    return s;
  }
  for (const Field& f : kFields) {
    const auto it = remote.find(f.key);
    if (it == remote.end()) continue;
    if (it->is_boolean()) {
      s.*f.member = it->get<bool>();
    } else if (it->is_number_integer() && (it->get<int64_t>() == 0 || it->get<int64_t>() == 1)) {
      // 1 gives true and 0 gives false; 2, 1.0 or the string "1" fail the test above and end in
      // the error branch.
      s.*f.member = it->get<int64_t>() == 1;  // some dashboards send switches as 0/1
    } else {
      // Nothing has been written for this key yet, so the value logged as kept is the default.
      engine::Debug::LogError(std::string("RemoteConfigSettings: '") + f.key + "' is " + it->dump() +
                              ", not a switch; keeping " + (s.*f.member ? "true" : "false"));
    }
  }
  return s;
}

nlohmann::ordered_json RemoteConfigSettings::ToJson() const {
  nlohmann::ordered_json j;
  for (const Field& f : kFields) j[f.key] = this->*f.member;
  return j;
}

}  // namespace Tarvex
