/*
 * Chooses what follows the knife's death from the saved checkpoint, the useRewardAdds flag and the
 * shared requestedExtraLife flag. RestartTOCheckPoint either schedules InvokedRestart, raises the
 * offer or fails the run; InvokedRestart puts the knife back and clears the game-over flag.
 */
#include "game/knife/CheckPointRestart.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/BoolValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalDate.h"
#include "game/knife/KnifeConstraints.h"
#include "game/knife/KnifeMover.h"

void CheckPointRestart::Start() {
  mover = engine::FindObjectOfType<KnifeMover>();
  kniferRotation = engine::Quaternion::Euler(160, 0, 0);
}

void CheckPointRestart::OnCheckPointReached(engine::Vector3 restartPosition) {
  // Once the extra life is offered the saved position is frozen, until a challenge restart clears
  // `used`.
  if (used) return;
  knifePosition = restartPosition;
  hasSave = true;
}

bool CheckPointRestart::ExtraLifeReady() const {
  if (extraLifeReady) return extraLifeReady();
  NativeAdManger* ads = NativeAdManger::Instance();
  return ads && ads->IsAdReady("level_fail_mfzs");
}

void CheckPointRestart::RestartTOCheckPoint() {
  if (hasSave) {
    // The free restart: InvokedRestart sets this flag, so while it stays set later deaths go past
    // this branch.
    if (useRewardAdds && !useRewardAdds->MyValue()) {
      Invoke("InvokedRestart", 0.2f, [this] { InvokedRestart(); });
      return;
    }
    if (!GlobalDate::requestedExtraLife && ExtraLifeReady()) {
      used = true;
      GlobalDate::requestedExtraLife = true;
      if (OnExtraLifeRequest) OnExtraLifeRequest->RaiseEmpty();
      return;
    }
    // The call that raised the offer also set the flag, so a later call lands here.
    if (GlobalDate::requestedExtraLife) {
      Invoke("InvokedRestart", 0.5f, [this] { InvokedRestart(); });
      return;
    }
  }
  if (OnGameFailed) OnGameFailed->RaiseEmpty();
}

void CheckPointRestart::InvokedRestart() {
  // A challenge run keeps its checkpoint and can be offered an extra life again; a normal run must
  // reach a new checkpoint first.
  if (GlobalDate::isChallengeMode) {
    GlobalDate::requestedExtraLife = false;
    used = false;
    if (AddChallengeTime) AddChallengeTime();
  } else {
    hasSave = false;
  }
  if (useRewardAdds) useRewardAdds->SetMyValue(true);
  if (!mover) mover = engine::FindObjectOfType<KnifeMover>();
  if (mover) {
    mover->transform().SetRotation(kniferRotation);
    mover->transform().SetPosition(knifePosition);
  }
  if (gameOver) gameOver->SetMyValue(false);
  if (mover && mover->myRigid) mover->myRigid->SetConstraints(KnifeConstraints::kFreeFlight);
  engine::Time::SetTimeScale(1);
}
