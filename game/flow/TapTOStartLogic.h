#pragma once
// The start area's tap. Before some runs an offer comes first (the knife-for-video offer
// before levels 4, 9, 14, ...; the big-weapon offer before levels 2, 7, 12, ...); the run
// starts when the offer closes. One tap is accepted per enable.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/ui/EventSystem.h"

namespace DataSystem {
class IntValue;
}

class TapTOStartLogic : public engine::Component, public engine::PointerHandler {
 public:
  // Opens an offer panel; the panel calls `onClosed` once when it closes.
  using OfferOpener = std::function<void(std::function<void()> onClosed)>;

  engine::ResponseList<> OnPointerDownEvent;
  float tapDelay = 0;
  DataSystem::IntValue* level = nullptr;
  // Wired to UnlockWeaponOnAD::OnOpen and BigWeapon::OnOpen by the scene. While an offer
  // is not wired, its runs start straight from the tap.
  OfferOpener _unlockWeaponOnAd;
  OfferOpener _bigWeapon;
  bool downpointer = false;

  void OnEnable() override { downpointer = false; }
  // Pointer down on the start area.
  void OnPointerDown();
  void OnPointerDown(const engine::PointerEventData&) override { OnPointerDown(); }
  void ClickPointDown() { downpointer = true; }

 private:
  void StartRun() { OnPointerDownEvent.Invoke(); }
};
