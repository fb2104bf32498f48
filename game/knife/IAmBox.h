#pragma once
// A box prop: whatever body collides with it is destroyed and the box reacts. Its sounds
// are named entries ("ONCustomMethod01", "OnTest1") played through the PlaySound beside it.
//
// Editor wiring: OnBoxHit, myIndexes.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "game/presentation/ISoundable.h"

class IAmBox : public engine::Component, public ISoundable {
 public:
  engine::ResponseList<> OnBoxHit;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void PlayONCustomMethod01();
  void PlayOnTest1();
  void PlayDefaultEvent() { defaultEventcall.Invoke(); }
};
