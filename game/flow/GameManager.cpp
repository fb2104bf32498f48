/*
 * Sets the time scale to 1 on waking, clears the two run flags on disabling, and settles the
 * player's level when asked.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Time.h"
#include "game/data/BoolValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"

namespace QuilloManagers {

void GameManager::Awake() { engine::Time::SetTimeScale(1); }

void GameManager::OnDisable() {
  if (GameStarted) GameStarted->SetMyValue(false);
  if (GameOver) GameOver->SetMyValue(false);
}

void GameManager::PlayerLevelControll() {
  if (GlobalDate::isChallengeMode || !playerlevel) return;
  // Both switches must be on, and an unset one counts as no bonus. With playerlevel at 7, a bonus
  // run stores 7 in currentBonusLevel.
  const bool bonusJustPlayed =
      UseBonusLevel && BonusLevelActive && UseBonusLevel->MyValue() && BonusLevelActive->MyValue();
  if (!bonusJustPlayed) {
    playerlevel->AutoIncreaseByOne();
  } else if (currentBonusLevel) {
    currentBonusLevel->SetMyValue(playerlevel->MyValue());
  }
}

}  // namespace QuilloManagers
