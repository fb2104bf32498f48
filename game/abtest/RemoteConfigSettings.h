#pragma once
// The remote settings record the publisher SDK delivers; its field names are the keys of
// the remote configuration. The defaults give the base game: no bonus level, no map, the
// base ending.
#include <nlohmann/json_fwd.hpp>

namespace Tarvex {

struct RemoteConfigSettings {
  bool remoteSettingsActivated = false;
  bool useShop = true;
  bool useVerticality = true;
  bool useZonning = true;
  bool UseExtraLifeRW = true;
  bool useBonusLevel = false;
  bool useBaseEnd = false;
  bool useBaseEndMoneyMultiplier = false;
  bool useSpinnWheelEnd = false;
  bool useFSOnRestart = false;
  bool useCutProgression = false;
  bool useCoins = false;
  bool useCutMultiplier = false;
  bool useMap = false;
  bool useMeterRw = false;

  // Fields missing from `remote` keep their defaults; a field of the wrong type keeps its
  // default and is logged; unknown keys are ignored. A non-object gives the defaults.
  static RemoteConfigSettings FromJson(const nlohmann::json& remote);
  nlohmann::ordered_json ToJson() const;
};

}  // namespace Tarvex
