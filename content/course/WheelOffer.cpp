#include "content/course/WheelOffer.h"

#include <algorithm>

#include "content/Wiring.h"
#include "content/scenes/Localize.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SynthSounds.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/SmallAdWidgets.h"
#include "game/presentation/DeactivateAfterANimationEnd.h"
#include "game/presentation/OnAnimationEnd.h"
#include "game/presentation/OnAnimationEndPopup.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/world/WheelEndOffer.h"

namespace content::course {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kPopSeconds = 0.25f;
// The extra throw is offered alone this long before the way on shows.
constexpr float kOfferSeconds = 2.0f;

float PopScale(float t) {
  const float k = std::min(1.0f, t / kPopSeconds);
  return k < 0.7f ? 1.15f * k / 0.7f : 1.15f - 0.15f * (k - 0.7f) / 0.3f;
}

// The panel pops in, then the extra-throw button beats until the way on shows. The
// popup's end and the offer's end are relayed as events, as animation events would be.
void AnimateOffer(GameObject* panel) {
  auto* animator = panel->AddComponent<engine::Animator>();
  engine::AnimationState s;
  s.name = "Offer";
  s.length = kOfferSeconds;
  s.scale = [](float t) {
    const float p = PopScale(t);
    return Vector3{p, p, 1};
  };
  auto* popup = panel->AddComponent<OnAnimationEndPopup>();
  popup->OnAnimationEndEvent = Event("OnExtraThrowOfferShown");
  s.events.emplace_back(kPopSeconds, [r = engine::Ref<OnAnimationEndPopup>(popup)] {
    if (r) r->OnAnimationEnded();
  });
  animator->AddState(s);
  animator->defaultState = "Offer";
  auto* end = panel->AddComponent<OnAnimationEnd>();
  end->OnAnimationEndEvent = Event("OnExtraThrowOfferEnded");
  animator->onStateEnd
      .Subscribe([r = engine::Ref<OnAnimationEnd>(end)](const std::string&) {
        if (r) r->OnAnimationEnded();
      })
      .Release();
}

// "ONE MORE THROW!" over the wheel when the throw is granted; it goes away by itself.
void BuildGrantBanner(engine::Transform* hud) {
  engine::PackageText* label = ui::MakeLabel("OneMoreThrow", hud, "ONE MORE THROW!", 92,
                                             ui::Palette::Primary(), {0.5f, 0.8f}, {1040, 150});
  ui::Localize(label, "ONE_MORE_THROW");
  GameObject* go = &label->gameObject();
  auto* animator = go->AddComponent<engine::Animator>();
  animator->AddState({"Pop",
                      1.2f,
                      false,
                      [](float t) {
                        const float p = PopScale(t);
                        return Vector3{p, p, 1};
                      },
                      {},
                      [](float t) { return t < 0.9f ? 1.0f : (1.2f - t) / 0.3f; },
                      {}});
  animator->defaultState = "Pop";
  go->AddComponent<DeactivateAfterANimationEnd>();
  go->SetActive(false);
  // Heard on the canvas: the banner itself is off until the event.
  Listen(&hud->gameObject(), "OnGetExtraThrowPlayed")
      ->OnRaiseEmpty.AddPersistent(go, &GameObject::SetActive, true);
}

}  // namespace

WheelEndOffer* BuildWheelOffer(engine::Transform* end, engine::Transform* hud, FinishLine* line,
                               GameObject* missDeath, engine::Transform* missAt) {
  // Catches the extra throw that misses; switched on only while that throw flies.
  GameObject* catcher = GameObject::Create("WheelMissCatch", end);
  catcher->transform().SetPosition(missAt->position());
  catcher->AddComponent<engine::BoxCollider>(Vector3{8, 8, 1})->SetIsTrigger(true);
  auto* offer = catcher->AddComponent<WheelEndOffer>();
  offer->finishLine = line;
  offer->missDeath = engine::Ref<GameObject>(missDeath);

  engine::Image* panel =
      ui::MakeImage("ExtraThrowPanel", hud, {0.5f, 0.2f}, {900, 420}, ui::Palette::Panel(), 48);
  GameObject* p = &panel->gameObject();
  engine::Button* watch = ui::MakeButton("extraThrowObject", &panel->transform(), "EXTRA THROW (VIDEO)",
                                         {0.5f, 0.5f}, {780, 150}, ui::Palette::Primary(), {0, 90});
  ui::LocalizeButton(&watch->gameObject(), "EXTRA_THROW_VIDEO");
  watch->onClick.AddPersistent(offer, &WheelEndOffer::WatchExtraThrow);
  engine::Button* next = ui::MakeButton("continueButton", &panel->transform(), "CONTINUE", {0.5f, 0.5f},
                                        {560, 120}, ui::Palette::Ink(), {0, -110});
  ui::LocalizeButton(&next->gameObject(), "CONTINUE");
  next->onClick.AddPersistent(offer, &WheelEndOffer::Continue);
  next->gameObject().SetActive(false);

  auto* played = p->AddComponent<ExtraThrowPlayed>();
  played->continueButton = engine::Ref<GameObject>(&next->gameObject());
  played->extraThrowObject = engine::Ref<GameObject>(&watch->gameObject());
  AnimateOffer(p);
  auto* shower = p->AddComponent<ShowContinueButton>();
  shower->continueButton = played->continueButton;
  shower->animator = engine::Ref<engine::Component>(p->GetComponent<engine::Animator>());
  // The offer's listeners live on the wheel's canvas: the panel itself is switched off
  // between offers and must still hear them.
  GameObject* on = &hud->gameObject();
  Listen(on, "OnExtraThrowOfferEnded")
      ->OnRaiseEmpty.AddPersistent(shower, &ShowContinueButton::_OnAnimationEndShowContinue);
  Listen(on, "OnGetExtraThrowPlayed")
      ->OnRaiseEmpty.AddPersistent(played, &ExtraThrowPlayed::ExtraThrowPlayedHandler);
  Listen(on, "OnGetExtraThrowPlayed")->OnRaiseEmpty.AddPersistent(offer, &WheelEndOffer::OnExtraThrowGranted);
  auto* pop = on->AddComponent<PlaySoundClip>();
  pop->selectedSoundID = kSoundButton;
  Listen(on, "OnExtraThrowOfferShown")
      ->OnRaiseEmpty.AddPersistent(pop, static_cast<void (PlaySoundClip::*)()>(&PlaySoundClip::PlaySound));
  offer->panel = engine::Ref<GameObject>(p);
  BuildGrantBanner(hud);
  return offer;
}

}  // namespace content::course
