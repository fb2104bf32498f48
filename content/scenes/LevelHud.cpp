// The in-play HUD of the game scene: the coin counter top right, the key bar top left, the
// cut share at the top, the cut-streak arc beside the knife, the "+N" popups over the
// course and the bonus level's progress bar.
#include <string>

#include "content/Wiring.h"
#include "content/scenes/LevelEnd.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/ValueText.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/data/Vector3Value.h"
#include "game/score/BonusCutProgression.h"
#include "game/score/CutPercengatgeUIHandler.h"
#include "game/score/KeyUIHolder.h"
#include "game/score/PopValue.h"
#include "game/score/PopupValueDisplayHandler.h"
#include "game/score/ScoreCutMultiplierHandler.h"
#include "game/score/TargetPercentageCalculator.h"

namespace content::scenes {

namespace {

using engine::Color;
using engine::GameObject;

// Shared by the coin icon, filled key slots, popup text, streak arc and bonus fill, so a change
// here recolours all of them.
const Color kGold{1.0f, 0.8f, 0.2f, 1};
const Color kSlot{1, 1, 1, 0.45f};

// Turns an image into a gauge that shows only the given share of itself, and returns the same
// pointer so the call can wrap ui::MakeImage. The bars and the arc built here pass 0 and so start
// empty until their handler raises the amount.
engine::Image* Filled(engine::Image* image, engine::Image::FillMethod method, float amount) {
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(method);
  image->SetFillAmount(amount);
  image->SetRaycastTarget(false);
  return image;
}

void BuildCoinCounter(engine::Transform* root) {
  engine::Image* box =
      ui::MakeImage("CoinCounter", root, {1, 1}, {300, 100}, {0, 0, 0, 0.35f}, 50, {-180, -90});
  // HUD images give up being raycast targets so that they don't catch taps meant for what lies
  // beneath them.
  box->SetRaycastTarget(false);
  ui::MakeImage("CoinIcon", &box->transform(), {0, 0.5f}, {70, 70}, kGold, 35, {55, 0})
      ->SetRaycastTarget(false);
  auto* text = ui::MakeLabel("CoinCounterText", &box->transform(), "0", 56, Color::white(), {0.5f, 0.5f},
                             {190, 90}, {40, 0});
  // The "0" given to the label is only its starting text. ValueText gets both the shared MainScore
  // value and the label, so nothing else in this function has to pass the score on.
  auto* binder = box->gameObject().AddComponent<ValueText>();
  binder->value = Int("MainScore");
  binder->label = text;
}

// Three key slots; the glow behind them drops in while a key flies to its slot.
void BuildKeyBar(engine::Transform* root) {
  engine::RectTransform* bar = ui::MakeRect("KeyUIHolder", root, {0, 1}, {330, 110}, {190, -90});
  engine::Image* glow =
      ui::MakeImage("KeyBarDrop", &bar->transform(), {0.5f, 0.5f}, {340, 120}, {1, 0.9f, 0.5f, 0.55f}, 60);
  glow->SetRaycastTarget(false);
  auto* drop = glow->gameObject().AddComponent<engine::Animator>();
  engine::AnimationState s;
  // The state is named from the constant in KeyUIHolder, the class that is handed this animator
  // below, so the two can't drift apart.
  s.name = KeyUIHolder::kDropState;
  s.length = 1;
  // The glow starts 60 units up and settles at 0 when t reaches 0.3; at t = 0.15 it is at 30 with
  // alpha 0.5. The min() clamp holds it in place for the rest of the state's length of 1; without
  // it the glow would keep moving down past 0.
  s.position = [](float t) { return engine::Vector3{0, 60 * (1 - std::min(1.0f, t / 0.3f)), 0}; };
  s.alpha = [](float t) { return std::min(1.0f, t / 0.3f); };
  drop->AddState(s);
  auto* holder = bar->gameObject().AddComponent<KeyUIHolder>();
  holder->chestKeys = Int("ChestKeys");
  holder->worldPosition = Db().Get<DataSystem::Vector3Value>("KeyWorldPosition");
  holder->dropAnimator = drop;
  holder->vectorLength = 5;
  for (int i = 0; i < 3; ++i) {
    // Gives x = -105, 0 and 105 for i = 0, 1 and 2, which centres the row on the bar. Changing the
    // number of slots means changing the -105 start as well.
    const engine::Vector2 at{-105.0f + 105.0f * static_cast<float>(i), 0};
    engine::Image* empty = ui::MakeImage("keysEmpty_" + std::to_string(i), &bar->transform(), {0.5f, 0.5f},
                                         {80, 80}, kSlot, 40, at);
    empty->SetRaycastTarget(false);
    engine::Image* filled = ui::MakeImage("keysFilled_" + std::to_string(i), &bar->transform(), {0.5f, 0.5f},
                                          {80, 80}, kGold, 40, at);
    filled->SetRaycastTarget(false);
    // The gold key lies exactly over its empty slot and starts hidden, so a new bar shows three
    // empty slots until the holder turns keys on.
    filled->gameObject().SetActive(false);
    // Both lists are filled in the same pass, so index i means the same slot in each. Keep the two
    // pushes together.
    holder->keysEmpty.push_back(empty);
    holder->keysFilled.push_back(filled);
  }
  glow->gameObject().SetActive(false);
  // The listener sits on the bar, which stays active, and not on the glow, which has just been
  // switched off.
  Listen(&bar->gameObject(), "OnKeyPickedUpGlobal")
      ->OnRaiseTransform.AddPersistent(holder, &KeyUIHolder::KeyPickedUP);
}

// Splits the work between a calculator on an object of its own, fed by target events, and a
// display on the visible bar. They are joined only by the FloatValue they share.
void BuildCutShare(engine::Transform* root) {
  GameObject* go = GameObject::Create("TargetPercentageCalculator", root);
  auto* calc = go->AddComponent<TargetPercentageCalculator>();
  calc->cutPercentage = Db().Get<DataSystem::FloatValue>("CutPercentage");
  Listen(go, "OnItargetableRaise")
      ->OnRaiseITargetable.AddPersistent(calc, &TargetPercentageCalculator::OnTargetReceivedHandler);
  Listen(go, "OnTargetCut")
      ->OnRaiseITargetable.AddPersistent(calc, &TargetPercentageCalculator::OnTargetCutHandler);
  Listen(go, "OnGameSuccess")->OnRaiseEmpty.AddPersistent(calc, &TargetPercentageCalculator::OnGameSuccess);

  engine::Image* back = ui::MakeImage("CutShare", root, {0.5f, 1}, {420, 44}, {1, 1, 1, 0.5f}, 22, {0, -95});
  back->SetRaycastTarget(false);
  engine::Image* fill =
      Filled(ui::MakeImage("CutShareFill", &back->transform(), {0.5f, 0.5f}, {}, ui::Palette::Primary(), 22),
             engine::Image::FillMethod::Horizontal, 0);
  auto* text = ui::MakeLabel("CutShareText", &back->transform(), "0 %", 34, ui::Palette::Ink());
  auto* show = back->gameObject().AddComponent<CutPercengatgeUIHandler>();
  // Taken from the calculator instead of being looked up again, so the display can't end up
  // reading a different value from the one the calculator holds.
  show->cutPercentage = calc->cutPercentage;
  show->fillImage = fill;
  show->percentageText = text;
}

void BuildStreak(engine::Transform* root) {
  engine::Image* arcBack =
      ui::MakeImage("CutStreak", root, {1, 0.5f}, {200, 200}, {1, 1, 1, 0.25f}, 100, {-150, 120});
  arcBack->SetRaycastTarget(false);
  engine::Image* arc = Filled(ui::MakeImage("fillUpBar", &arcBack->transform(), {0.5f, 0.5f}, {}, kGold, 100),
                              engine::Image::FillMethod::Radial360, 0);
  auto* label = ui::MakeLabel("scoreMultiplier_txt", &arcBack->transform(), "1X", 64, ui::Palette::Ink());
  auto* streak = arcBack->gameObject().AddComponent<ScoreCutMultiplierHandler>();
  streak->scoreMultiplier_txt = label;
  streak->scoreCutMultiplier = Int("Multiplier");
  streak->gameOver = Bool("GameOver");
  streak->X5Reached = Bool("X5Reached");
  streak->fillUpBar = arc;
  // The same switch is read again by name in the listener below, which decides whether the arc is
  // visible at all. Both names have to match.
  streak->useCutScoreMultiplier = Bool("UseCutMultiplier");
  Listen(&arcBack->gameObject(), "OnTargetCutPositionMultiplierScenario")
      ->OnRaiseVector3.AddPersistent(streak, &ScoreCutMultiplierHandler::OnTargetCut);
  // The streak shows only where its switch is on (the A/B switches are set before the run).
  engine::Ref<engine::GameObject> shown(&arcBack->gameObject());
  // Attached to the root because the arc itself is switched off at the end of this function. The
  // switch is read when the event arrives, not at build time; if the lookup gives null the arc is
  // set inactive. The Ref is tested first in case the arc no longer exists.
  Listen(&root->gameObject(), "OnGameInitialized")->OnRaiseEmpty.AddPersistent([shown] {
    auto* on = Bool("UseCutMultiplier");
    if (shown) shown->SetActive(on && on->MyValue());
  });
  arcBack->gameObject().SetActive(false);
}

// Requests come in through OnPopValueRequest to the pool, which also holds the OnPopValueString
// event. The popups are created once, up front, as children of the pool's rect.
void BuildPopups(engine::Transform* root) {
  engine::RectTransform* area = ui::MakeRect("PopValue", root, {0.5f, 0.5f}, {});
  auto* pool = area->gameObject().AddComponent<PopValue>();
  pool->myRect = area;
  pool->OnPopValueString = Event("OnPopValueString");
  // Six popups exist in all, each with a duration of 0.8. The pool is given no list of them here;
  // their place under its rect is the only tie made in this function.
  for (int i = 0; i < 6; ++i) {
    engine::RectTransform* r =
        ui::MakeRect("Popup_" + std::to_string(i), &area->transform(), {0, 0}, {260, 110});
    auto* label = ui::MakeLabel("popupValueText", &r->transform(), "", 78, kGold);
    auto* popup = r->gameObject().AddComponent<PopupValueDisplayHandler>();
    popup->popupValueText = label;
    popup->myRect = r;
    popup->popupDuration = 0.8f;
  }
  Listen(&area->gameObject(), "OnPopValueRequest")->OnRaiseIntVector3.AddPersistent(pool, &PopValue::PopHere);
}

// Listens to the same cut event as the streak arc, so one raise reaches both handlers. The count
// is kept in the shared BonusCutProgression value, with 8 as the target amount.
void BuildBonusBar(engine::Transform* root) {
  engine::Image* back =
      ui::MakeImage("BonusCutProgression", root, {0.5f, 1}, {720, 70}, {1, 1, 1, 0.55f}, 35, {0, -170});
  back->SetRaycastTarget(false);
  engine::Image* fill = Filled(ui::MakeImage("BonusFill", &back->transform(), {0.5f, 0.5f}, {}, kGold, 35),
                               engine::Image::FillMethod::Horizontal, 0);
  auto* text = ui::MakeLabel("percentage", &back->transform(), "0%", 46, ui::Palette::Ink());
  ui::MakeLabel("BonusTitle", &back->transform(), "BONUS LEVEL", 48, Color::white(), {0.5f, 1}, {600, 70},
                {0, 50});
  auto* bonus = back->gameObject().AddComponent<BonusCutProgression>();
  bonus->bonus_targetCutAmount = 8;
  bonus->bonusCutProgression = Int("BonusCutProgression");
  bonus->percentage = text;
  bonus->fillImage = fill;
  Listen(&back->gameObject(), "OnTargetCutPositionMultiplierScenario")
      ->OnRaiseVector3.AddPersistent(bonus, &BonusCutProgression::OnTargetCut);
  // Level generation marks a bonus level before the run starts.
  engine::Ref<engine::GameObject> shown(&back->gameObject());
  // Works like the streak's switch: the root carries the listener, and a missing or false
  // BonusLevelActive leaves the bar hidden.
  Listen(&root->gameObject(), "OnGameInitialized")->OnRaiseEmpty.AddPersistent([shown] {
    auto* on = Bool("BonusLevelActive");
    if (shown) shown->SetActive(on && on->MyValue());
  });
  back->gameObject().SetActive(false);
}

}  // namespace

// Each builder hangs its widgets on the one canvas root and wires them to shared values and events
// found by name, so the builders don't need results from one another.
void BuildLevelHud() {
  // Kept as a named local so that it lasts until the function returns and spans the canvas and all
  // six builders. An unnamed temporary would end on this line.
  engine::Runtime::BuildScope scope;
  engine::Canvas* canvas = ui::MakeCanvas("LevelHud", 15);
  engine::Transform* root = &canvas->transform();
  BuildPopups(root);
  BuildCoinCounter(root);
  BuildKeyBar(root);
  BuildCutShare(root);
  BuildStreak(root);
  BuildBonusBar(root);
}

}  // namespace content::scenes
