#pragma once
// The end of the course. The run is won when the knife sticks in a prize slab (after a
// short settle, so the slab's multiplier shows first) or flies into the catcher behind the
// last slab. Either way the knife is stopped for good and the global success is raised,
// once.
#include "engine/core/Component.h"

class SlabHandler;

class FinishLine : public engine::Component {
 public:
  float settleSeconds = 0.35f;

  // Wired to every slab's IAmHit.
  void OnSlabHit(SlabHandler* slab);
  // The catcher's trigger.
  void OnTriggerEnter(engine::Collider& other) override;
  bool Finished() const { return finished_; }

 private:
  void Finish(engine::GameObject& knife);
  bool finished_ = false;
};
