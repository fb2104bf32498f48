#include "game/flow/MenuButton.h"

#include "game/data/IntValue.h"
#include "game/flow/GlobalDate.h"

void MenuButton::Start() {
  const int level = playerLevel ? playerLevel->MyValue() : 0;
  if (btnChallenge) btnChallenge->SetActive(!GlobalDate::isChallengeMode && level > 0);
  if (btnSign) btnSign->SetActive(level > 0);
}
