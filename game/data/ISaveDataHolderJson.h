#pragma once
// What the data center asks of every savable asset. SetMyData and ResetMyData never notify
// change handlers: loading and resetting are not game events.
#include "game/data/SaveDataHolder.h"

namespace DataSystem {

class ISaveDataHolderJson {
 public:
  virtual ~ISaveDataHolderJson() = default;
  virtual SaveDataHolder GetMyData() = 0;
  // A record that does not parse leaves the asset as it is (with one log line).
  virtual void SetMyData(SaveDataHolder loadedData) = 0;
  virtual void ResetMyData() = 0;
};

}  // namespace DataSystem
