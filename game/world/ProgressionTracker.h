#pragma once
// Turns the knife's z along the course into a progress value: 0 at the start, 1 at the
// finish, unclamped (negative before the start, above 1 past the finish). Tracker() waits
// half a second of game time, then writes every frame until it is stopped.
//
// Editor wiring: imageFillAmount, knife; gameStart and gamefinish (only their z is read).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "game/data/IInitializable.h"

namespace DataSystem {
class FloatValue;
}

class ProgressionTracker : public engine::Component, public IInitializable {
 public:
  int order = 0;
  DataSystem::FloatValue* imageFillAmount = nullptr;
  engine::Vector3 gameStart{};
  engine::Vector3 gamefinish{};
  engine::Transform* knife = nullptr;
  bool ready = false;
  std::string Name = "ProgressionTracker";

  std::string myName() const override { return Name; }
  int InitOrder() const override { return order; }
  void SetInitOrder(int o) override { order = o; }
  // Not a member of the authored chain; as one it would only pass the call on.
  void OnInitialized(std::function<void()> onInitialiezd) override {
    if (onInitialiezd) onInitialiezd();
  }
  engine::GameObject* GetMyGameObject() override { return &gameObject(); }
  std::string GetScriptName() const override;

  engine::Routine Tracker();
  // The value for a knife at `z`.
  float ProgressAt(float z) const;
};
