#pragma once
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"

// Makes the start area usable, through the response wired to it.
class ReadyToStart : public engine::Component {
 public:
  engine::ResponseList<> OnButtonInteractible;
  void MakeStartButtonInteractible() { OnButtonInteractible.Invoke(); }
};
