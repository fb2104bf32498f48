#pragma once
// The value assets, events and A/B tests of the data layer, as the editor would author
// them. docs/values.md lists every one with its type, savable flag and default.
#include <string>
#include <vector>

#include "game/data/ISaveDataHolderJson.h"

namespace content {

// Registers the assets with the current Runtime's AssetDatabase.
void RegisterValues();

// The data center's containers, loaded, in their stored order. The order is part of the
// save format: new savable assets are appended at the end, never inserted.
std::vector<DataSystem::ISaveDataHolderJson*> SaveContainers();

// The A/B test assets' names, in the order the debug panel lists them.
std::vector<std::string> ABTestNames();

}  // namespace content
