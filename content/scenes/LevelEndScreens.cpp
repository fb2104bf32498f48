// The level-end screens of the game scene and how the run's end reaches them:
//  - a won level advances the level, then the win screen shows the cut share, the slab's
//    multiplier and the level's coins, the double-cash offer (video) with its countdown,
//    the plain claim after 2.5 s, or the meter where its test passes; the chosen reward
//    starts the coin burst, whose arrival shows the next-level button (and the chest page
//    with three keys);
//  - a lost run shows the extra-life offer first when the checkpoint allows it, else the
//    fail screen with its retry button.
// Only one ending per scene: the first of success and failure wins.
#include <memory>
#include <string>

#include "content/Wiring.h"
#include "content/scenes/LevelEnd.h"
#include "content/scenes/Localize.h"
#include "content/scenes/UiKit.h"
#include "content/shop/ChestButton.h"
#include "content/shop/KnifeCatalogue.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AddsManager.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/GlobalDate.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/flow/RestartButton.h"
#include "game/knife/CheckPointRestart.h"
#include "game/knife/SlabHandler.h"
#include "game/presentation/WriteUIScriptable.h"
#include "game/score/BonusLevelWInScreenChecker.h"
#include "game/score/CheckForKeys.h"
#include "game/score/ChestPageManager.h"
#include "game/score/CoinEffectHandler.h"
#include "game/score/CountDownDoubleCash.h"
#include "game/score/CutPercengatgeUIHandler.h"
#include "game/score/ExtraLifeHandler.h"
#include "game/score/GiveMoney.h"
#include "game/score/MeeterMultiplierWorker.h"
#include "game/score/MeterUIHandler.h"
#include "game/score/ScoreManager.h"
#include "game/score/WinPercentageShowManager.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopPageItemHandler.h"

namespace content::scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;

// A button's click wiring: a call, or a handler of a target.
template <class... A>
void OnClick(engine::Button* b, A&&... a) {
  b->onClick.AddPersistent(std::forward<A>(a)...);
}
// The click and event handlers run long after the build, so a target that has been destroyed by
// then is skipped.
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

const Color kGold{1.0f, 0.8f, 0.2f, 1};
const Color kGreen{0.2f, 0.72f, 0.36f, 1};
const Color kGrey{0.6f, 0.64f, 0.72f, 1};

// What the screens share while the scene lives.
struct EndState {
  bool ended = false;        // success or failure has been answered
  bool rewardTaken = false;  // a reward button has been used
};

// Gives a dimming shade with a centred box inside. The shade is returned because switching it
// hides the box with it; the box comes back through the pointer, which must not be null, for the
// caller to fill.
engine::Image* Panel(const char* name, engine::Transform* root, engine::Vector2 size, engine::Image** box) {
  engine::Image* shade = ui::MakeImage(name, root, {0.5f, 0.5f}, {}, ui::Palette::Shade());
  *box = ui::MakeImage(std::string(name) + "Box", &shade->transform(), {0.5f, 0.5f}, size,
                       ui::Palette::Panel(), 56);
  return shade;
}

// Adds the restart logic but wires no click, since the callers differ: the next button restarts
// directly, while the retry button reports to the checker first.
RestartButton* MakeRestart(engine::Button* button) {
  auto* restart = button->gameObject().AddComponent<RestartButton>();
  restart->m_RestartObject = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  restart->m_GameEvent = Event("OnTriggerSave");
  restart->m_UseFSOnRestart = Bool("UseFSOnRestart");
  return restart;
}

// Handles to the parts of the win screen that OpenWin writes to later. The success listener keeps
// a copy of the whole struct, so the members are Refs that can be tested, not pointers that could
// dangle.
struct WinParts {
  Ref<GameObject> panel, meter, next;
  Ref<engine::TextBase> title, coins, slab;
  Ref<CoinEffectHandler> coinsFx;
  Ref<CountDownDoubleCash> countdown;
  Ref<MeterUIHandler> meterUi;
  Ref<MeeterMultiplierWorker> meterWorker;
};

// Needs win.coinsFx and the checker's two claim buttons to be set already, because it copies them
// here. BuildWin keeps that order; called earlier, the meter would hide nothing and start no
// coins.
void BuildMeter(engine::Transform* box, BonusLevelWInScreenChecker* checker, WinParts& win,
                const std::shared_ptr<EndState>& state) {
  engine::RectTransform* meter = ui::MakeRect("Meter", box, {0.5f, 0.27f}, {860, 480});
  static constexpr int kDial[] = {2, 3, 5, 3, 2};
  for (int i = 0; i < 5; ++i) {
    // The segments stand 160 apart: i = 0 gives -320, i = 2 gives 0 and i = 4 gives 320. The y
    // offset bends them into an arc: 40 in the middle, 20 at 160 to either side and -20 at the
    // ends.
    const float x = -320.0f + 160.0f * static_cast<float>(i);
    // The colour runs from blue to red with the value: 2X lies at 2 / 5 = 0.4 of the way, 5X
    // reaches the full red.
    engine::Image* seg =
        ui::MakeImage("Dial_" + std::to_string(i), &meter->transform(), {0.5f, 0.75f}, {150, 90},
                      Color::Lerp({0.4f, 0.7f, 1, 1}, {1, 0.35f, 0.2f, 1}, kDial[i] / 5.0f), 24,
                      {x, std::abs(x) < 1 ? 40.0f : (std::abs(x) < 200 ? 20.0f : -20.0f)});
    seg->SetRaycastTarget(false);
    ui::MakeLabel("Text", &seg->transform(), std::to_string(kDial[i]) + "X", 50, Color::white());
  }
  engine::Image* needle =
      ui::MakeImage("rotatingNeedle", &meter->transform(), {0.5f, 0.45f}, {16, 240}, ui::Palette::Ink(), 8);
  needle->SetRaycastTarget(false);
  auto* score = ui::MakeLabel("MeterScore", &meter->transform(), "$0", 70, ui::Palette::Ink(), {0.5f, 0.25f},
                              {600, 100});
  engine::Button* rw = ui::MakeButton("rwButton", &meter->transform(), "STOP & WATCH", {0.5f, 0.05f},
                                      {560, 130}, ui::Palette::Primary(), {-150, 0});
  engine::Button* cont = ui::MakeButton("continueButton", &meter->transform(), "CONTINUE", {0.5f, 0.05f},
                                        {360, 130}, kGrey, {300, 0});

  auto* worker = meter->gameObject().AddComponent<MeeterMultiplierWorker>();
  worker->scoreText = score;
  worker->inGameScore = Int("InGameScore");
  worker->mainScore = Int("MainScore");
  worker->extraScore = Int("ExtraScore");
  worker->minAngle = -60;
  worker->maxAngle = 60;
  // Has to repeat kDial in the same order. The labels are drawn from kDial while the worker uses
  // this list, so changing one alone makes the dial show the wrong values.
  worker->multipliers = {2, 3, 5, 3, 2};
  worker->rotatingNeedle = &needle->gameObject();
  worker->needleSpeed = 3;
  worker->restart = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  auto* ui = meter->gameObject().AddComponent<MeterUIHandler>();
  // OpenWin checks this same test before it turns the meter on.
  ui->myTest = Db().Get<ABTest>("UseMeterRWABTest");
  // The ordinary claim buttons that the meter stands in for. The pointers are copied now, so a
  // later change on the checker would not reach this list.
  ui->toDisable = {checker->doubleReward, checker->normale};
  ui->rwButton = &rw->gameObject();
  ui->continueButton = &cont->gameObject();
  win.meter = Ref<GameObject>(&meter->gameObject());
  win.meterUi = Ref<MeterUIHandler>(ui);
  win.meterWorker = Ref<MeeterMultiplierWorker>(worker);

  // Local copies for the lambdas below. The win parameter refers to a local of BuildWin, so
  // capturing it by reference would leave the handlers with a dead object.
  Ref<GameObject> rwRef(&rw->gameObject()), contRef(&cont->gameObject());
  Ref<MeeterMultiplierWorker> w = win.meterWorker;
  Ref<CoinEffectHandler> fx = win.coinsFx;
  OnClick(rw, [state, w, fx, rwRef, contRef] {
    // The worker is tested before the flag is set, so a missing worker doesn't use up the reward
    // and CONTINUE still works.
    if (state->rewardTaken || !w) return;
    state->rewardTaken = true;
    SetActive(rwRef, false);
    SetActive(contRef, false);
    w->OnMultiplierChoosen();
    // Without an ads manager no video answers; the coins fly all the same.
    if (!w->readyToDisplayAdd && fx) fx->StartSpread();
  });
  // Takes the level's coins without a multiplier: no worker call and no video, so the burst starts
  // in the same click. It sets the shared flag as well, which shuts out the other reward buttons.
  OnClick(cont, [state, fx, rwRef, contRef] {
    if (state->rewardTaken) return;
    state->rewardTaken = true;
    SetActive(rwRef, false);
    SetActive(contRef, false);
    if (fx) fx->StartSpread();
  });
  // Stays off unless OpenWin finds the meter test passed.
  meter->gameObject().SetActive(false);
}

// Prepares the coins in advance and hands their rects to the effect, so that a reward button just
// has to call StartSpread. The end of the flight is what brings up the next-level button.
CoinEffectHandler* BuildCoinBurst(engine::Transform* box) {
  engine::RectTransform* burst = ui::MakeRect("CoinBurst", box, {0.5f, 0.645f}, {10, 10});
  auto* fx = burst->gameObject().AddComponent<CoinEffectHandler>();
  for (int i = 0; i < 10; ++i) {
    engine::Image* coin =
        ui::MakeImage("Coin_" + std::to_string(i), &burst->transform(), {0.5f, 0.5f}, {72, 72}, kGold, 36);
    coin->SetRaycastTarget(false);
    // The coins exist from the start but must not show on the win screen before a reward is
    // chosen.
    coin->gameObject().SetActive(false);
    fx->coins.push_back(&engine::RectTransform::Of(coin->gameObject()));
  }
  // Looked up once, while building. A counter created after this is not picked up, and lerpGoal
  // then keeps its default, so the HUD belongs before these screens.
  if (GameObject* counter = GameObject::Find("CoinCounter"))
    fx->lerpGoal = &engine::RectTransform::Of(*counter);
  fx->coinCollectingTimer = 0.6f;
  fx->waitTimerBetweenSpreadAndCOllect = 0.25f;
  fx->allItemsUnlocked = Bool("AllItemsUnlocked");
  fx->bonusLevelActive = Bool("BonusLevelActive");
  fx->UseCutPercentage = Bool("UseCutPercentage");
  return fx;
}

// Builds the win screen hidden and returns handles to it. The order inside matters: the coin burst
// and the claim buttons come first, since BuildMeter reads both, and the click handlers come last
// because they capture finished parts.
WinParts BuildWin(engine::Transform* root, BonusLevelWInScreenChecker* checker,
                  const std::shared_ptr<EndState>& state) {
  WinParts win;
  engine::Image* box = nullptr;
  engine::Image* panel = Panel("WinScreen", root, {940, 1560}, &box);
  engine::Transform* b = &box->transform();
  win.panel = Ref<GameObject>(&panel->gameObject());
  panel->gameObject().AddComponent<GiveMoney>();
  panel->gameObject().AddComponent<WinPercentageShowManager>()->allWeaponsUnlocked = Bool("AllItemsUnlocked");
  win.title = Ref<engine::TextBase>(
      ui::MakeLabel("WinTitle", b, "LEVEL COMPLETE!", 92, ui::Palette::Ink(), {0.5f, 0.92f}, {880, 140}));

  engine::Image* share =
      ui::MakeImage("WinCutShare", b, {0.5f, 0.83f}, {640, 60}, {0.9f, 0.92f, 0.95f, 1}, 30);
  engine::Image* fill =
      ui::MakeImage("WinCutShareFill", &share->transform(), {0.5f, 0.5f}, {}, ui::Palette::Primary(), 30);
  // A filled image is cropped by its fill amount while its size stays the same: 0.5 shows the left
  // or right half of the bar. It starts at 0 to agree with the label's first text.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  auto* shareText = ui::MakeLabel("WinCutShareText", &share->transform(), "0 %", 44, ui::Palette::Ink());
  auto* shareUi = share->gameObject().AddComponent<CutPercengatgeUIHandler>();
  shareUi->cutPercentage = Db().Get<DataSystem::FloatValue>("CutPercentage");
  shareUi->fillImage = fill;
  shareUi->percentageText = shareText;

  win.slab = Ref<engine::TextBase>(
      ui::MakeLabel("SlabResult", b, "", 130, ui::Palette::Primary(), {0.5f, 0.74f}, {600, 170}));
  win.coins = Ref<engine::TextBase>(
      ui::MakeLabel("WinCoins", b, "", 84, ui::Palette::Ink(), {0.5f, 0.645f}, {700, 130}));
  // What the screen writes into them when it opens, made with the scene.
  win.slab->SetGlyphSet("0123456789X");
  // OpenWin writes a plus sign and InGameScore, so the set holds the plus and the ten digits.
  // Change the format there and this set has to follow.
  win.coins->SetGlyphSet("+0123456789");
  win.coinsFx = Ref<CoinEffectHandler>(BuildCoinBurst(b));
  // The slot the next knife's fill-up card hangs from (160 above it, between the coins and
  // the reward buttons).
  ui::MakeRect("EndBox", b, {0.5f, 0.397f}, {940, 1});

  engine::Button* dbl = ui::MakeButton("doubleReward", b, "CLAIM 2X", {0.5f, 0.36f}, {640, 170}, kGreen);
  engine::Image* badge =
      ui::MakeImage("DoubleCashCountdown", &dbl->transform(), {1, 1}, {150, 90}, kGold, 45, {-20, -10});
  badge->SetRaycastTarget(false);
  auto* badgeText = ui::MakeLabel("multipler_text", &badge->transform(), "5X", 52, ui::Palette::Ink());
  auto* countdown = badge->gameObject().AddComponent<CountDownDoubleCash>();
  // Agrees with the 5X the badge shows before the countdown first writes to it.
  countdown->maxMultiplier = 5;
  countdown->multipler_text = badgeText;
  countdown->interstitialPlayrequested = Bool("InterstitialPlayRequested");
  win.countdown = Ref<CountDownDoubleCash>(countdown);
  engine::Button* normal = ui::MakeButton("normale", b, "CLAIM", {0.5f, 0.25f}, {420, 120}, kGrey);
  // Stored before the BuildMeter call below, which copies both into the meter's list of things to
  // disable.
  checker->doubleReward = &dbl->gameObject();
  checker->normale = &normal->gameObject();
  // Neither claim shows when the panel opens by itself; OpenWin hands control to the checker,
  // which holds both objects.
  dbl->gameObject().SetActive(false);
  normal->gameObject().SetActive(false);

  engine::Button* more =
      ui::MakeButton("btnMoreGame", b, "MORE GAMES", {0.5f, 0.05f}, {380, 100}, kGrey, {-220, 0});
  more->gameObject().SetActive(false);
  checker->btnMoreGame = more;
  OnClick(more, checker, &BonusLevelWInScreenChecker::OpenMoreGame);

  BuildMeter(b, checker, win, state);

  engine::Button* next =
      ui::MakeButton("nextButton", b, "NEXT LEVEL", {0.5f, 0.12f}, {560, 160}, ui::Palette::Primary());
  RestartButton* restart = MakeRestart(next);
  // Sits on the next button so that BuildLevelEndScreens can fetch it through win.next and join
  // the chest page to it.
  auto* keys = next->gameObject().AddComponent<CheckForKeys>();
  keys->chestKeys = Int("ChestKeys");
  win.next = Ref<GameObject>(&next->gameObject());
  OnClick(next, restart, &RestartButton::OnButtonClicked);
  // Hidden until the coins have arrived, so the player can't leave before a reward is chosen and
  // its burst has run.
  next->gameObject().SetActive(false);

  // The chosen reward: the double-cash video, or the plain claim.
  Ref<BonusLevelWInScreenChecker> c(checker);
  // Copies again, so the handlers don't depend on the local win, which is gone once this function
  // returns.
  Ref<CountDownDoubleCash> cd = win.countdown;
  Ref<CoinEffectHandler> fx = win.coinsFx;
  DataSystem::GameEvent* doubled = Event("OnDoubleMoneyPlayed");
  OnClick(dbl, [state, c, cd, fx, doubled] {
    // One flag serves the double claim, the plain claim and both meter buttons. The first click
    // takes the reward; a quick second tap, or a tap on another of them, ends here.
    if (state->rewardTaken) return;
    state->rewardTaken = true;
    if (cd) cd->DoubleChoosen();
    if (c) c->CloseLevelWin();
    NativeAdManger* ads = NativeAdManger::Instance();
    // With no ads manager neither callback below would come. The burst is started here instead,
    // since without it the next button would stay hidden and the player would be stuck.
    if (!ads) {
      if (fx) fx->StartSpread();
      return;
    }
    // Watched: the score doubles and its callback starts the coins. Not watched: the coins
    // fly with the reward as it was.
    auto granted = std::make_shared<bool>(false);
    // Both callbacks run after this handler has returned, so they share a flag on the heap. A
    // watched video sets it and raises the doubling event, and the second callback then leaves the
    // burst to the score manager's answer. Unwatched, the flag is still false and the second
    // callback starts the burst. This counts on the reward callback coming first; the other way
    // round the coins would start twice.
    ads->OpenAd(
        BonusLevelWInScreenChecker::kDoublePlacement,
        [doubled, granted] {
          *granted = true;
          if (doubled) doubled->RaiseEmpty();
        },
        [fx, granted] {
          if (!*granted && fx) fx->StartSpread();
        });
  });
  // Pays the reward as it stands: the checker is told, the countdown is settled and the coins
  // start within the same click.
  OnClick(normal, [state, c, cd, fx] {
    if (state->rewardTaken) return;
    state->rewardTaken = true;
    if (c) c->OnClickNormal();
    if (cd) cd->DoubleChoosen();
    if (fx) fx->StartSpread();
  });
  Ref<GameObject> nextRef = win.next;
  auto showNext = [nextRef] { SetActive(nextRef, true); };
  // The effect has two events for arrived coins, and both lead to the same step, so the button
  // shows whichever is raised. If both are, the second changes nothing.
  fx->OnMoneyCollected.AddPersistent(showNext);
  fx->OnMoneyCollected_ABCutPercentage.AddPersistent(showNext);
  // Last link of the watched video: the doubling event reaches the score manager, whose
  // OnMoneyDoubled starts the coins. It is looked up while building, so the manager has to exist
  // by now, or a watched video would bring no burst.
  if (auto* sm = engine::FindObjectOfType<QuilloManagers::ScoreManager>())
    sm->OnMoneyDoubled.AddPersistent([fx] {
      if (fx) fx->StartSpread();
    });
  panel->gameObject().SetActive(false);
  return win;
}

// The multiplier the slabs the knife stuck in gave, 0 when none was hit. An extra throw
// into the wheel multiplies on top of the first segment (the same segment twice counts
// once, as its reward does).
int HitSlabMultiplier() {
  // Zero doubles as the mark for no hit so far, so the first hit starts from 1. Slabs of 2 and 3
  // give 1 * 2 = 2, then 2 * 3 = 6; one slab of 5 gives 5; no hit returns 0, which OpenWin shows
  // as empty text.
  int product = 0;
  for (SlabHandler* s : engine::FindObjectsOfType<SlabHandler>())
    if (s->hit) product = (product ? product : 1) * s->myScore;
  return product;
}

// Fills and opens the win screen one second after success, so the score and the slabs are read as
// they stand then. The checker must not be null; the caller tests its Ref first.
void OpenWin(BonusLevelWInScreenChecker* checker, const WinParts& win) {
  // Goes first so that the countdown and the meter, which are children of this panel, are started
  // on active objects.
  SetActive(win.panel, true);
  const bool bonus = Bool("BonusLevelActive")->MyValue();
  if (win.title)
    win.title->SetText(bonus ? ui::Text("BONUS_COMPLETE", "BONUS COMPLETE!")
                             : ui::Text("LEVEL_COMPLETE", "LEVEL COMPLETE!"));
  const int slab = HitSlabMultiplier();
  if (win.slab) win.slab->SetText(slab > 0 ? std::to_string(slab) + "X" : "");
  if (win.coins) win.coins->SetText("+" + std::to_string(Int("InGameScore")->MyValue()));
  checker->OpenLevelWin();
  if (win.countdown) win.countdown->StartCountDown();
  ABTest* meterTest = Db().Get<ABTest>("UseMeterRWABTest");
  // If the test asset is missing or the test fails, the meter stays off and the ordinary claim
  // buttons remain the way to the reward.
  if (meterTest && meterTest->CheckABTestPass() && win.meter) {
    win.meter->SetActive(true);
    if (win.meterUi) win.meterUi->OnSuccess();
    Ref<MeterUIHandler> ui = win.meterUi;
    // Run by the checker, whose canvas stays active. The meter's handler is held through a Ref and
    // tested again, as it may be gone a second later.
    checker->Invoke("ONSuccessDelayed", 1.0f, [ui] {
      if (ui) ui->ONSuccessDelayed();
    });
  }
}

// Builds the fail screen hidden and gives its two buttons their work. A Ref to the panel is enough
// for the caller, which just has to switch it on; the checker handles the rest.
Ref<GameObject> BuildFail(engine::Transform* root, BonusLevelWInScreenChecker* checker) {
  engine::Image* box = nullptr;
  engine::Image* panel = Panel("FailScreen", root, {900, 900}, &box);
  engine::Transform* b = &box->transform();
  ui::MakeLabel("FailTitle", b, "LEVEL FAILED", 92, ui::Palette::Ink(), {0.5f, 0.78f}, {820, 140});
  ui::MakeLabel("FailHint", b, "Tap once per flip to land blade first", 42, ui::Palette::Ink(), {0.5f, 0.6f},
                {820, 100});
  engine::Button* retry =
      ui::MakeButton("retryButton", b, "TRY AGAIN", {0.5f, 0.32f}, {560, 160}, ui::Palette::Primary());
  Ref<RestartButton> r(MakeRestart(retry));
  Ref<BonusLevelWInScreenChecker> c(checker);
  // The checker is told before the restart, because the restart leaves this scene and a later call
  // might find the checker gone.
  OnClick(retry, [c, r] {
    if (c) c->OnClickRestart();
    if (r) r->OnButtonClicked();
  });
  engine::Button* more = ui::MakeButton("btnLoseMoreGame", b, "MORE GAMES", {0.5f, 0.12f}, {380, 100}, kGrey);
  more->gameObject().SetActive(false);
  checker->btnLoseMoreGame = more;
  OnClick(more, [c] {
    if (c) c->OpenMoreGame();
  });
  panel->gameObject().SetActive(false);
  return Ref<GameObject>(&panel->gameObject());
}

// Builds the second-chance offer. The handler sits on the panel it belongs to, which ends up
// hidden, so opening it takes an outside call: the listener in BuildLevelEndScreens calls OnOpen.
ExtraLifeHandler* BuildExtraLife(engine::Transform* root) {
  engine::Image* box = nullptr;
  engine::Image* panel = Panel("ExtraLife", root, {900, 1000}, &box);
  engine::Transform* b = &box->transform();
  ui::MakeLabel("ExtraLifeTitle", b, "SECOND CHANCE?", 88, ui::Palette::Ink(), {0.5f, 0.84f}, {820, 140});
  auto* handler = panel->gameObject().AddComponent<ExtraLifeHandler>();
  handler->normalTxt =
      &ui::MakeLabel("normalTxt", b, "Watch a video", 56, ui::Palette::Ink(), {0.5f, 0.66f}, {820, 90})
           ->gameObject();
  handler->normalTxt_2 = &ui::MakeLabel("normalTxt_2", b, "and go on from the checkpoint", 44,
                                        ui::Palette::Ink(), {0.5f, 0.57f}, {820, 80})
                              ->gameObject();
  // This pair of lines takes the same two places as the normal pair, at 0.66 and 0.57 of the
  // height, so the texts would overlap if both pairs were on. The handler gets all four objects to
  // choose between them.
  handler->challengeTxt =
      &ui::MakeLabel("challengeTxt", b, "Watch a video", 56, ui::Palette::Ink(), {0.5f, 0.66f}, {820, 90})
           ->gameObject();
  handler->challengeTxt_2 = &ui::MakeLabel("challengeTxt_2", b, "for more challenge time", 44,
                                           ui::Palette::Ink(), {0.5f, 0.57f}, {820, 80})
                                 ->gameObject();
  engine::Button* revive =
      ui::MakeButton("btnResurgence", b, "REVIVE (VIDEO)", {0.5f, 0.34f}, {600, 170}, kGreen);
  engine::Button* no = ui::MakeButton("noThanks", b, "No, thanks", {0.5f, 0.13f}, {420, 110}, kGrey);
  handler->noThanks = &no->gameObject();
  // The fail screen listens to this same event, which lets a run that gets no second chance still
  // end there.
  handler->OnGameFailed = Event("OnGameFailed");
  handler->OnRewardedVideoClicked = Event("OnRewardedVideoClicked");
  handler->OnExtraLifeDeclined = Event("OnExtraLifeDeclined");
  handler->OnExtraLifeOffered = Event("OnExtraLifeOffered");
  // This event and the next are answered by the listeners at the end of BuildLevelEndScreens;
  // dropping either side breaks the way from the button to the checkpoint.
  handler->OnRewardedAddRequest = Event("OnRewardedAddRequest");
  handler->OnPlayerClickedRewardRW = Event("OnPlayerClickedRewardRW");
  OnClick(revive, handler, &ExtraLifeHandler::OnClickResurgence);
  OnClick(no, handler, &ExtraLifeHandler::OnClickNoTanks);
  panel->gameObject().SetActive(false);
  return handler;
}

// The chest page: nine closed chests of the Legend page, one key each, and the way back.
void BuildChestPage(CheckForKeys* opener) {
  // Sort order 40 lays the page over the result screens at 20, which stay open beneath it.
  engine::Canvas* canvas = ui::MakeCanvas("ChestCanvas", 40);
  engine::Image* box = nullptr;
  engine::Image* panel = Panel("ChestPage", &canvas->transform(), {972, 1344}, &box);
  engine::Transform* b = &box->transform();
  ui::MakeLabel("ChestPageTitle", b, "OPEN THE CHESTS", 86, ui::Palette::Ink(), {0.5f, 0.92f}, {880, 130});
  auto* keysText = ui::MakeLabel("ChestKeysText", b, "", 56, ui::Palette::Ink(), {0.5f, 0.84f}, {700, 90});
  auto* keysBinder = keysText->gameObject().AddComponent<WriteUIScriptable>();
  keysBinder->myTextField = keysText;
  keysBinder->useInt = true;
  // Makes the label follow the ChestKeys value set below instead of a fixed number.
  keysBinder->intValue.UseConstant = false;
  keysBinder->intValue.Variable = Int("ChestKeys");
  keysBinder->usePrefix = true;
  keysBinder->prefix = "KEYS: ";
  ui::MakeLabel("ChestPageHint", b, "the last key opens a knife", 44, ui::Palette::Ink(), {0.5f, 0.78f},
                {880, 80});

  engine::RectTransform* grid = ui::MakeRect("ChestGrid", b, {0.5f, 0.45f}, {880, 860});
  auto* layout = grid->gameObject().AddComponent<ShopUI::PageHandler>();
  layout->myRectTransform = grid;
  // Pages count from zero, so kPages - 1 is the last one. Adding a page after it would change
  // which page the chests draw from.
  auto* legend = Db().Get<ShopUI::PageScriptableObject>(shop::PageAssetName(shop::kPages - 1).c_str());
  const shop::ChestPictures& pictures = shop::ChestPictures::Shared();
  for (int i = 0; i < 9; ++i) {
    // Three columns and three rows, 290 apart: chest 0 lies at (-290, 290), chest 4 at (0, 0) and
    // chest 8 at (290, -290). Chests 240 wide leave a gap of 50.
    const float x = -290.0f + 290.0f * static_cast<float>(i % 3);
    const float y = 290.0f - 290.0f * static_cast<float>(i / 3);
    engine::Image* image = ui::MakeImage("Chest_" + std::to_string(i), &grid->transform(), {0.5f, 0.5f},
                                         {240, 240}, Color::white(), 30, {x, y});
    shop::EquipChest(*image, pictures);
  }
  auto* page = panel->gameObject().AddComponent<ChestPageManager>();
  page->page = &panel->gameObject();
  page->pageHolder = &canvas->transform();
  page->pageSetup = &engine::RectTransform::Of(box->gameObject());
  page->chestPage = legend;
  engine::Button* done =
      ui::MakeButton("chestContinue", b, "CONTINUE", {0.5f, 0.06f}, {520, 140}, ui::Palette::Primary());
  // Just hides the page. The win screen below still has its next-level button, which is how the
  // player goes on.
  done->onClick.AddPersistent(&panel->gameObject(), &GameObject::SetActive, false);
  panel->gameObject().SetActive(false);
  // The opener comes from the next button and must not be null. It raises this event when the keys
  // suffice, so the page needs no key check of its own here.
  opener->ONChestPageOpen.AddPersistent(&panel->gameObject(), &GameObject::SetActive, true);
}

}  // namespace

void BuildLevelEndScreens(GameObject* knife) {
  (void)knife;
  engine::Runtime::BuildScope scope;
  // The listeners and click handlers each hold a share of this state, so it lives as long as the
  // last of them; a plain local would be gone before the first click.
  auto state = std::make_shared<EndState>();
  engine::Canvas* canvas = ui::MakeCanvas("ResultCanvas", 20);
  engine::Transform* root = &canvas->transform();
  // The checker and the listeners below sit on the canvas, not on the panels. The canvas stays
  // active, so events and delayed calls arrive while each panel is still hidden.
  auto* checker = canvas->gameObject().AddComponent<BonusLevelWInScreenChecker>();
  checker->bonusLevelActive = Bool("BonusLevelActive");
  WinParts win = BuildWin(root, checker, state);
  Ref<GameObject> fail = BuildFail(root, checker);
  ExtraLifeHandler* extra = BuildExtraLife(root);
  // Possible after BuildWin alone, as that call creates the next button and puts CheckForKeys on
  // it.
  BuildChestPage(win.next->GetComponent<CheckForKeys>());

  Ref<BonusLevelWInScreenChecker> c(checker);
  GameObject* on = &canvas->gameObject();
  Listen(on, "OnGameSuccess")->OnRaiseEmpty.AddPersistent([state, c, win] {
    if (state->ended || !c) return;
    // Set at once and not when the screen opens. Otherwise a failure during the one-second wait
    // would queue its own screen on top of the win.
    state->ended = true;
    if (auto* over = Bool("GameOver")) over->SetMyValue(true);
    // The slab's blink and the confetti show first.
    BonusLevelWInScreenChecker* checkerPtr = c.get();
    // The raw pointer is used after c has been tested, so it is not touched once the checker is
    // destroyed. The win handles are copied in, since the local goes away when this function
    // returns.
    c->Invoke("OpenLevelWin", 1.0f, [checkerPtr, c, win] {
      if (c) OpenWin(checkerPtr, win);
    });
  });
  Listen(on, "OnGameFailed")->OnRaiseEmpty.AddPersistent([state, c, fail] {
    if (state->ended || !c) return;
    state->ended = true;
    if (auto* over = Bool("GameOver")) over->SetMyValue(true);
    // Waits the same second as the win. The panel is switched on before the checker opens it, so
    // the checker works with visible objects.
    c->Invoke("OpenLevelFail", 1.0f, [c, fail] {
      if (!c) return;
      SetActive(fail, true);
      c->OpenLevelFail();
    });
  });

  // The extra life: the offer, then the video's reward goes the ads manager's way to the
  // checkpoint restart.
  Ref<ExtraLifeHandler> h(extra);
  // Leaves the ended flag alone, because an offer is no ending yet: if the player declines,
  // OnGameFailed must still get through, and after a revival either outcome can follow.
  Listen(on, "OnExtraLifeRequest")->OnRaiseEmpty.AddPersistent([c, h] {
    if (c)
      c->Invoke("OpenExtraLife", 0.5f, [h] {
        if (h) h->OnOpen();
      });
  });
  Listen(on, "OnPlayerClickedRewardRW")->OnRaiseEmpty.AddPersistent([h] {
    if (h) h->SecondChanceTaken();
  });
  // The string names the ad placement and is passed on as it is. The manager is looked up at each
  // request, and with none in the scene the request is dropped.
  Listen(on, "OnRewardedAddRequest")->OnRaiseString.AddPersistent([](std::string place) {
    if (auto* ads = engine::FindObjectOfType<QuilloManagers::AddsManager>()) ads->OnRewardedVideoShown(place);
  });
  // BuildManagers gives the ads manager this event, so it closes the path that began with the
  // revive button. If the scene has no CheckPointRestart, nothing happens.
  Listen(on, "OnRestartRequested")->OnRaiseEmpty.AddPersistent([] {
    if (auto* restart = engine::FindObjectOfType<CheckPointRestart>()) restart->RestartTOCheckPoint();
  });
}

}  // namespace content::scenes
