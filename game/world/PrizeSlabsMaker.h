#pragma once
// Turns the finish's slabs into prize slabs when enabled: the slabs are split into
// `numberOfChunks` runs, each with one label over its middle; a run's slabs share one
// multiplier and material, rising along the course. With a 60 % chance the very first
// slab is the 50X jackpot, and every later run then moves one multiplier along. A hit on
// any slab makes its whole run blink.
//
// Editor wiring: prizeSlabsHolder (its children are the slabs, in course order),
// availableTextFields (one label per run), txt_jackPotChunks, circleMaterials, jackPotMat,
// multipliers (an entry for every material), inGameScore, mainScore.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace DataSystem {
class IntValue;
}
namespace engine {
class Material;
class TextBase;
}  // namespace engine
class SlabHandler;

class PrizeSlabsMaker : public engine::Component {
 public:
  static constexpr int kJackPot = 50;

  int numberOfChunks = 4;
  engine::TextBase* txt_jackPotChunks = nullptr;
  DataSystem::IntValue* inGameScore = nullptr;
  DataSystem::IntValue* mainScore = nullptr;
  std::vector<std::shared_ptr<engine::Material>> circleMaterials;
  std::shared_ptr<engine::Material> jackPotMat;
  std::vector<int> multipliers;
  int JackPot = 0;
  engine::Transform* prizeSlabsHolder = nullptr;
  std::vector<int> chunks;
  int matCounter = 0;
  std::vector<engine::TextBase*> availableTextFields;
  std::vector<SlabHandler*> slabs;

  void OnEnable() override;
  void ReportHit(SlabHandler* hndlr);

 private:
  void Equip(SlabHandler& slab, int score, const std::shared_ptr<engine::Material>& mat);
};
