#pragma once
// A shared position (a checkpoint, a spawn point). Not saved; cleared to zero when enabled
// unless savable.
#include "engine/core/Vector.h"
#include "game/data/ValueAsset.h"

namespace DataSystem {

class Vector3Value : public ValueAsset<engine::Vector3> {
 public:
  void OnEnable() override;
  nlohmann::json ValueAsJson() const override;
  // "x y z" or "[x, y, z]".
  bool SetValueFromText(std::string_view text) override;
};

}  // namespace DataSystem
