#pragma once
// The last member of the initialisation chain: it holds the chain open until the player
// starts the run, then closes it (which raises OnGameInitialized).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/data/IInitializable.h"

class PreStartCanvasHandler : public engine::Component, public IInitializable {
 public:
  int initOrder = 0;
  std::function<void()> onInitializedPending;
  std::string Name = "PreStartCanvasHandler";

  std::string myName() const override { return Name; }
  int InitOrder() const override { return initOrder; }
  void SetInitOrder(int order) override { initOrder = order; }
  void OnInitialized(std::function<void()> onInitialiezd) override;
  engine::GameObject* GetMyGameObject() override { return &gameObject(); }
  std::string GetScriptName() const override { return "PreStartCanvasHandler"; }

  // The start-of-run response: the run begins and the chain completes. Only the first
  // call after the chain reached this member completes it.
  void InitializedAndReady();
};
