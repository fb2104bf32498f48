#pragma once
// The world-progression bar: one cell per level of the current world, laid left to right
// and centred on the holder; the fill covers the cells up to and including the current
// level's, so it reads ((L mod F) + 1) / F.
//
// Editor wiring: playerLevel, worldChangeFrequency (positive), fillImage, masterHolder,
// the three cell rectangles and their cell templates.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class WorldProgressionUIHandler : public engine::Component {
 public:
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::IntValue* worldChangeFrequency = nullptr;
  engine::Image* fillImage = nullptr;
  engine::RectTransform* masterHolder = nullptr;
  engine::RectTransform* emptyBackgroundRect = nullptr;
  engine::RectTransform* fillImageRect = nullptr;
  engine::RectTransform* borderHolderRect = nullptr;
  const engine::Prefab* worldProgression_EmptyBackground = nullptr;
  const engine::Prefab* worldProgression_fillImage = nullptr;
  const engine::Prefab* worldProgression_borderHolder = nullptr;
  float spacer = 100;
  float lastElementPlussize = 20;

  void Start() override;
  // The fill for level L of a world of F levels.
  static float FillFor(int L, int F);
  // The centre of cell i of F.
  static float CellX(int i, int F, float spacer);
};
