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
  if (!mover || !collisionChecker) {
    engine::Debug::LogError(Owner() + ": no KnifeMover or KnifeCollisionChecker among its parents");
    return;
  }
  // Editor-style additions: they stay for the knife's lifetime, one more per enable.
  engine::Ref<KnifeSound> self(this);
  mover->OnKnifeJump.AddListener([self] {
    if (self) self->PlayOnSwoosh();
  });
  collisionChecker->OnKnifeKnockBack.AddListener([self] {
    if (self) self->PlayOnKnockBack();
  });
  collisionChecker->OnKnifeDied.AddListener([self] {
    if (self) self->PlayOnDie();
  });
  collisionChecker->OnSafeSpotStab.AddListener([self] {
    if (self) self->PlayOnHitGround();
  });
}
