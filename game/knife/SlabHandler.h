#pragma once
// A prize slab: when the knife sticks into it, the level score is multiplied by the slab's
// worth. The score captured at the first hit is used for every later hit, so repeated hits
// on one slab do not compound.
//
// Editor wiring: myScore, ingamescore, mainScore, extraScore (may be none on slabs built
// at run time), IAmHit.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

namespace DataSystem {
class IntValue;
}

class SlabHandler : public engine::Component {
 public:
  int myScore = 1;
  DataSystem::IntValue* ingamescore = nullptr;
  DataSystem::IntValue* mainScore = nullptr;
  DataSystem::IntValue* extraScore = nullptr;
  engine::ResponseList<SlabHandler*> IAmHit;

  void SlabHit();
  // Starts blinking; a slab without a blinker does nothing.
  void Blip();
  void OnCoinCollectionStarted();

  int oldScore = 0;
  bool calculatedOnce = false;
  int wonScore = 0;
  bool hit = false;

 private:
  engine::Routine CountUp();
};
