/*
 * Accepts one tap, then either opens an offer or starts the run directly; autoplay and challenge
 * mode skip the offers.
 */
#include "game/flow/TapTOStartLogic.h"

#include "engine/core/Object.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

void TapTOStartLogic::OnPointerDown() {
  if (downpointer) return;
  downpointer = true;
  const int L = level ? level->MyValue() : 0;
  if (!GlobalDate::autoPlayer && !GlobalDate::isChallengeMode) {
    // If this component is gone when the offer closes, no run starts.
    engine::Ref<TapTOStartLogic> self(this);
    auto onClosed = [self] {
      if (TapTOStartLogic* t = self.get()) t->StartRun();
    };
    // Signed remainders, as the level counts before the run.
    if ((L + 1) % 5 == 0) {
      if (_unlockWeaponOnAd) {
        _unlockWeaponOnAd(onClosed);
        return;
      }
    } else if ((L == 2 || (L - 2) % 5 == 0) && !GlobalDate::bigWeapon) {
      if (_bigWeapon) {
        _bigWeapon(onClosed);
        return;
      }
    }
  }
  StartRun();
}
