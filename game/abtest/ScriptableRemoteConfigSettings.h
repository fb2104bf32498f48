#pragma once
// Remote settings authored as an asset, used instead of the SDK's when debugging.
#include "engine/core/AssetDatabase.h"
#include "game/abtest/RemoteConfigSettings.h"

class ScriptableRemoteConfigSettings : public engine::Asset {
 public:
  Tarvex::RemoteConfigSettings RemoteConfigSettings;
};
