#pragma once
// The shrinking double-cash offer on the win screen: the shown multiplier falls linearly
// from maxMultiplier to 2 over countDownLength seconds and stays there; it pauses while an
// interstitial plays and stops when the offer is taken.
//
// Editor wiring: maxMultiplier, multipler, multipler_text, interstitialPlayrequested.
#include "engine/core/Component.h"

namespace engine {
class TextBase;
}
namespace DataSystem {
class BoolValue;
class IntValue;
}  // namespace DataSystem

class CountDownDoubleCash : public engine::Component {
 public:
  float countDownLength = 7;
  int maxMultiplier = 5;
  DataSystem::IntValue* multipler = nullptr;
  engine::TextBase* multipler_text = nullptr;
  bool stopCounter = false;
  DataSystem::BoolValue* interstitialPlayrequested = nullptr;

  void StartCountDown();
  void DoubleChoosen();
  // One frame of the countdown; false once it has ended (tests drive it directly).
  bool Tick(float dt);

 private:
  engine::Routine CountDown();
  float remaining_ = 0;
};
