/*
 * Hides both buttons at level index 0, which an unset playerLevel also counts as; challenge mode
 * hides btnChallenge too.
 */
#include "game/flow/MenuButton.h"

#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

void MenuButton::Start() {
  const int level = playerLevel ? playerLevel->MyValue() : 0;
  if (btnChallenge) btnChallenge->SetActive(!GlobalDate::isChallengeMode && level > 0);
  if (btnSign) btnSign->SetActive(level > 0);
}
