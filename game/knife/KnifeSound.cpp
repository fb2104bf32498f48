/*
 * Ties the knife's events to its sounds: on enabling, it finds the mover and the collision checker
 * among its parents and attaches one play method to each event.
 */
#include "game/knife/KnifeSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/knife/KnifeMover.h"
#include "game/presentation/PlaySound.h"

void KnifeSound::OnEnable() {
  if (!MyPlaySound()) SetMyPlaySound(GetComponent<PlaySound>());
  mover = GetComponentInParent<KnifeMover>();
  collisionChecker = GetComponentInParent<KnifeCollisionChecker>();
  // Both sources are needed; if either is absent, no sound is attached at all.
  if (!mover || !collisionChecker) {
    engine::Debug::LogError(Owner() + ": no KnifeMover or KnifeCollisionChecker among its parents");
    return;
  }
  // Held while enabled: enabling again attaches once more, never twice.
  Listen(mover->OnKnifeJump, [this] { PlayOnSwoosh(); });
  Listen(collisionChecker->OnKnifeKnockBack, [this] { PlayOnKnockBack(); });
  Listen(collisionChecker->OnKnifeDied, [this] { PlayOnDie(); });
  Listen(collisionChecker->OnSafeSpotStab, [this] { PlayOnHitGround(); });
}
