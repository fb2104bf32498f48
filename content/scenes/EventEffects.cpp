/*
 * Hangs two short effects on the run's end: a red overlay that blips when the knife dies and a
 * confetti burst above the knife on success. RegisterEventEffects stores the confetti's recipe
 * under the key the success listener loads later, so it has to run before a level is won.
 * BuildEventEffects then hooks both effects up for one knife. With a null knife the overlay is
 * still built but nothing triggers it, and the confetti listener is not made.
 */
#include "content/scenes/EventEffects.h"

#include "content/Wiring.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/presentation/DestroyAfter.h"
#include "game/presentation/SimpleCOlorBlip.h"

namespace content::scenes {

namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* kConfetti = "Effects/FinishConfetti";

void BuildDeathFlash(GameObject* knife) {
  engine::Canvas* canvas = ui::MakeCanvas("DeathFlashCanvas", 18);
  const Color clear{0.9f, 0.08f, 0.08f, 0};
  engine::Image* flash = ui::MakeImage("DeathFlash", &canvas->transform(), {0.5f, 0.5f}, {}, clear);
  // The overlay stays active while transparent, so it must let taps through to what lies under it.
  flash->SetRaycastTarget(false);
  auto* blip = flash->gameObject().AddComponent<SimpleCOlorBlip>();
  // Both ends share one red, so the blip moves just the alpha, from 0 to 0.45.
  blip->StartColor = clear;
  blip->blipToColor = clear.WithAlpha(0.45f);
  blip->blipDuration = 0.12f;
  blip->blipRandomSelection = flash;
  if (auto* checker = knife ? knife->GetComponent<KnifeCollisionChecker>() : nullptr)
    checker->OnKnifeDied.AddPersistent(blip, &SimpleCOlorBlip::Blip);
}

// A burst of its own at the knife, gone once its pieces have fallen.
void BuildFinishConfetti(GameObject* knife) {
  if (!knife) return;
  GameObject* on = GameObject::Create("FinishConfettiSpawner");
  // The knife may be gone when the event comes, so the listener keeps a Ref and tests it.
  engine::Ref<GameObject> knifeRef(knife);
  Listen(on, "OnGameSuccess")->OnRaiseEmpty.AddPersistent([knifeRef] {
    const engine::Prefab* prefab = engine::Resources::Instance().LoadPrefab(kConfetti);
    if (!knifeRef || !prefab) return;
    GameObject* burst =
        engine::Instantiate(*prefab, knifeRef->transform().position() + engine::Vector3{0, 1.2f, 0},
                            engine::Quaternion::identity());
    // Emitted where it stands: particles start at the system's position.
    if (auto* ps = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr) ps->Emit(60);
  });
}

}  // namespace

void RegisterEventEffects() {
  engine::Resources::Instance().RegisterPrefab(kConfetti, [] {
    GameObject* go = GameObject::Create("FinishConfetti");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->startColor = {1, 0.85f, 0.3f, 1};
    ps->endColor = Color{0.95f, 0.35f, 0.55f, 0};
    ps->coneAngle = 70;
    ps->startSpeed = 6;
    ps->gravityModifier = 0.7f;
    ps->lifetime = 1.6f;
    ps->startSize = 0.18f;
    // 2.5 s outlasts the 1.6 s particle lifetime by 0.9 s.
    go->AddComponent<DestroyAfter>()->timer = 2.5f;
    return go;
  });
}

void BuildEventEffects(GameObject* knife) {
  BuildDeathFlash(knife);
  BuildFinishConfetti(knife);
}

}  // namespace content::scenes
