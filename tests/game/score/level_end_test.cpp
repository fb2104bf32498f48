// The level's end: popups, the coin burst, the double-cash countdown, the key bar and the
// chest page, the extra-life offer and the win and fail screens.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/ads/NativeAdManger.h"
#include "game/score/BonusLevelWInScreenChecker.h"
#include "game/score/CheckForKeys.h"
#include "game/score/ChestPageManager.h"
#include "game/score/CoinEffectHandler.h"
#include "game/score/CountDownDoubleCash.h"
#include "game/score/ExtraLifeHandler.h"
#include "game/score/KeyUIHolder.h"
#include "game/score/PopValue.h"
#include "game/score/PopupValueDisplayHandler.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopPageItemHandler.h"
#include "tests/game/score/ScoreFixture.h"

namespace score_test {
namespace {

using LevelEnd = ScoreFixture;

// Four popups with a life of one second share the pool. At 60 frames a second the fifth pop comes
// at 0.5 s and takes slot 0 again, so childCounter has wrapped from 4 to 0 and moved on to 1. From
// then on slot 0 runs half a second behind the other three, and the later frame counts tell the
// two ages apart.
TEST_F(LevelEnd, PopupsCycleThroughThePoolAndCountEverySlice) {
  auto* pool = engine::GameObject::Create("PopValue")->AddComponent<PopValue>();
  std::vector<engine::PackageText*> labels;
  for (int i = 0; i < 4; ++i) {
    auto* go = engine::GameObject::Create("Popup", &pool->transform());
    labels.push_back(go->AddComponent<engine::PackageText>());
    auto* p = go->AddComponent<PopupValueDisplayHandler>();
    p->popupValueText = labels.back();
    p->popupDuration = 1;
  }
  Frames(1);
  for (int v = 1; v <= 4; ++v) pool->PopHere(v, {});
  Frames(30);  // the first four are half-way through their life
  pool->PopHere(5, {});
  EXPECT_EQ(labels[0]->text(), "+5");  // the fifth reuses the oldest and restarts it
  EXPECT_EQ(pool->childCounter, 1);
  // By now 65 frames, 1.08 s, have passed for slots 1 to 3, but just 35 frames, 0.58 s, for the
  // restarted slot 0.
  Frames(35);
  EXPECT_EQ(labels[1]->text(), "");  // the others have run out
  EXPECT_EQ(labels[0]->text(), "+5");
  Frames(30);
  EXPECT_EQ(labels[0]->text(), "");
  // The stored number counts the pops, five of them, and not the sum of their values, which would
  // be 15.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PopValue::kSliceKey, 0), 5);
  EXPECT_EQ(PopupValueDisplayHandler::CalculateColor(1), engine::Color::black());
  EXPECT_EQ(PopupValueDisplayHandler::CalculateColor(7), engine::Color::white());
}

class Coins : public ScoreFixture {
 protected:
  Coins() {
    canvasGo = engine::GameObject::Create("Canvas");
    engine::RectTransform::Of(*canvasGo).Stretch();
    canvasGo->AddComponent<engine::Canvas>();
    auto* goal = engine::GameObject::Create("Counter", &canvasGo->transform());
    engine::RectTransform::Of(*goal).SetAnchoredPosition({400, 800});
    auto* go = engine::GameObject::Create("Burst", &canvasGo->transform());
    engine::RectTransform::Of(*go);
    fx = go->AddComponent<CoinEffectHandler>();
    for (int i = 0; i < 10; ++i) {
      auto* coin = engine::GameObject::Create("Coin", &go->transform());
      fx->coins.push_back(&engine::RectTransform::Of(*coin));
    }
    fx->lerpGoal = &engine::RectTransform::Of(*goal);
    // Returning t unchanged keeps the curve from adding a shape of its own to the spread, so
    // progress stays linear.
    fx->spreadUpCurve = [](float t) { return t; };
    fx->coinCollectingTimer = 0.5f;
    fx->waitTimerBetweenSpreadAndCOllect = 0.2f;
    // Together with bonusLevelActive this value decides which of the two events below ends a
    // burst. Counting them separately shows that one fired and the other stayed silent.
    cutShare = Bool("UseCutPercentage");
    fx->UseCutPercentage = cutShare;
    fx->bonusLevelActive = bonus;
    fx->OnMoneyCollected.AddPersistent([this] { ++collected; });
    fx->OnMoneyCollected_ABCutPercentage.AddPersistent([this] { ++unlockFill; });
  }
  engine::GameObject* canvasGo;
  CoinEffectHandler* fx;
  DataSystem::BoolValue* cutShare;
  int collected = 0, unlockFill = 0;
};

// The head start is 0.35 s for the last of ten coins and nothing for the first. With a spread of
// 0.4 s the last coin is therefore in place after 0.05 s and the first after 0.4 s, which are the
// two moments checked here.
TEST_F(Coins, LaterCoinsSpreadSoonerThenAllReachTheCounter) {
  EXPECT_FLOAT_EQ(CoinEffectHandler::HeadStart(9, 10), 0.35f);
  EXPECT_FLOAT_EQ(CoinEffectHandler::HeadStart(0, 10), 0);
  int started = 0;
  subs_.push_back(Event("OnCoinCollectionStarted")->OnRaiseEmpty.Subscribe([&] { ++started; }));
  fx->StartSpread();
  EXPECT_EQ(started, 1);
  Frames(3);  // 0.05 s: the last coin is out, the first is not
  // End positions are read from the handler instead of being written into the test, so the checks
  // hold wherever the spread decides to put the coins.
  const auto end9 = fx->endPositions[9], end0 = fx->endPositions[0];
  const auto at9 = fx->coins[9]->anchoredPosition(), at0 = fx->coins[0]->anchoredPosition();
  EXPECT_NEAR(at9.x, end9.x, 1e-3f);
  EXPECT_NEAR(at9.y, end9.y, 1e-3f);
  // Both axes are summed so that the check still sees the remaining distance when it lies almost
  // entirely along one of them.
  EXPECT_GT(std::abs(at0.x - end0.x) + std::abs(at0.y - end0.y), 1.0f);
  Frames(22);  // 0.4 s: every coin is at its spread end
  EXPECT_NEAR(fx->coins[0]->anchoredPosition().x, end0.x, 1e-3f);
  Frames(60);  // the pause and the flight
  // At this point 85 frames, 1.42 s, have run: the coins sit on the counter but the closing wait
  // is still open. The 40 frames further down bring the total to 2.08 s, past that wait.
  for (auto* c : fx->coins) {
    EXPECT_NEAR(c->anchoredPosition().x, 400, 0.5f);
    EXPECT_NEAR(c->anchoredPosition().y, 800, 0.5f);
  }
  EXPECT_EQ(collected, 0);  // the 0.5 s after the flight
  Frames(40);
  EXPECT_EQ(collected, 1);
}

TEST_F(Coins, WhichStepFollowsTheCoins) {
  struct Case {
    const char* name;
    bool cutShareOn, bonusLevel;
    int collected, unlockFill;
  } cases[] = {{"progression off", false, false, 1, 0},
               {"progression on: the unlock fill", true, false, 0, 1},
               {"after a bonus level, even with the progression on", true, true, 1, 0}};
  for (const auto& c : cases) {
    // The rows share one handler and one pair of counters, so both are zeroed here and StartSpread
    // has to work again on coins that already finished a flight.
    collected = unlockFill = 0;
    cutShare->SetMyValue(c.cutShareOn);
    bonus->SetMyValue(c.bonusLevel);
    fx->StartSpread();
    // 150 frames are 2.5 s, longer than the 2.08 s in which the test above sees a whole burst
    // finish, so a row's event has fired before the next row starts.
    Frames(150);
    EXPECT_EQ(collected, c.collected) << c.name;
    EXPECT_EQ(unlockFill, c.unlockFill) << c.name;
  }
}

// The expected labels fit a straight fall from 5 to 2 over seven seconds with the fraction cut
// off. At 2.30 s the value is 5 - 3 * 2.30 / 7 = 4.01 and shows 4X; at 2.36 s it is 3.99 and shows
// 3X. The next change, near 4.67 s, is bracketed the same way, and at 9 s the label still rests at
// 2X.
TEST_F(LevelEnd, DoubleCashCountdownLabels) {
  auto* go = engine::GameObject::Create("Countdown");
  auto* label = go->AddComponent<engine::PackageText>();
  auto* cd = go->AddComponent<CountDownDoubleCash>();
  auto* ad = Bool("InterstitialPlayRequested");
  cd->maxMultiplier = 5;
  cd->multipler_text = label;
  cd->multipler = Int("DoubleCash");
  cd->interstitialPlayrequested = ad;
  Frames(1);
  cd->StartCountDown();
  EXPECT_EQ(label->text(), "4X");  // truncated from the first frame
  struct Step {
    float at;
    const char* label;
  } steps[] = {{1.0f, "4X"},  {2.30f, "4X"}, {2.36f, "3X"}, {4.64f, "3X"},
               {4.70f, "2X"}, {6.9f, "2X"},  {9, "2X"}};
  float t = 0;
  for (const auto& s : steps) {
    // The variable t carries over from row to row, so the times in the table count from
    // StartCountDown and must rise. Tick is called directly with small steps to land close to a
    // change of label, which whole frames would hit less exactly.
    while (t + 0.01f <= s.at) {
      cd->Tick(0.01f);
      t += 0.01f;
    }
    EXPECT_EQ(label->text(), s.label) << s.at;
  }
  // Paused while an interstitial plays, and stopped for good once the offer is taken.
  cd->StartCountDown();
  cd->Tick(0.5f);
  const std::string shown = label->text();
  ad->SetMyValue(true);
  // Ten seconds of ticks would carry a running countdown to its end, so an unchanged label shows
  // that no time was counted while the value was true.
  for (int i = 0; i < 100; ++i) cd->Tick(0.1f);
  EXPECT_EQ(label->text(), shown);
  ad->SetMyValue(false);
  cd->DoubleChoosen();
  // Tick returns false once the countdown is over. The 3 s passed here must not reach the label
  // either, although the pause has been lifted.
  EXPECT_FALSE(cd->Tick(3));
  EXPECT_EQ(label->text(), shown);
  EXPECT_FALSE(go->activeSelf());
}

class Keys : public ScoreFixture {
 protected:
  // Builds the bar with three empty and three filled images. The scope is still open while the
  // fields are set and closes on return, so the bar does not start before its key value and image
  // lists are in place. Set the held count through the argument, since later changes come after
  // that start.
  KeyUIHolder* Bar(int held) {
    keys = Int("ChestKeys");
    keys->SetMyValue(held);
    engine::Runtime::BuildScope scope;
    auto* go = engine::GameObject::Create("KeyUIHolder");
    auto* bar = go->AddComponent<KeyUIHolder>();
    bar->chestKeys = keys;
    for (int i = 0; i < 3; ++i) {
      bar->keysEmpty.push_back(
          engine::GameObject::Create("e", &go->transform())->AddComponent<engine::Image>());
      bar->keysFilled.push_back(
          engine::GameObject::Create("f", &go->transform())->AddComponent<engine::Image>());
    }
    return bar;
  }
  // Reads the bar as one flag per slot, left to right in the order the images were added, so a
  // whole bar can be compared at once.
  std::vector<bool> Filled(KeyUIHolder* bar) {
    std::vector<bool> out;
    for (auto* f : bar->keysFilled) out.push_back(f->gameObject().activeSelf());
    return out;
  }
  DataSystem::IntValue* keys = nullptr;
};

TEST_F(Keys, HeldKeysShowAtOnceAndAPickedKeyFillsItsSlot) {
  KeyUIHolder* bar = Bar(2);
  Frames(1);
  EXPECT_EQ(Filled(bar), (std::vector<bool>{true, true, false}));
  auto* key = engine::GameObject::Create("key");
  key->transform().SetPosition({0, 2, 30});
  keys->SetMyValue(3);  // the pickup counts the key before the bar hears of it
  // The key value already reads 3, so the flying key belongs to the third slot, index 2. After 30
  // frames, 0.5 s, that slot is still empty; after 55 frames, 0.92 s, it is filled and the key
  // object has been switched off.
  bar->KeyPickedUP(&key->transform());
  Frames(30);
  EXPECT_FALSE(Filled(bar)[2]);  // still flying
  Frames(25);
  EXPECT_EQ(Filled(bar), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(key->activeSelf());
}

TEST_F(Keys, ChestPageOpensWithExactlyThreeKeys) {
  keys = Int("ChestKeys");
  // Two and four surround the one count that opens the page, so a check written as "three or more"
  // would fail on the last row.
  for (int held : {2, 3, 4}) {
    keys->SetMyValue(held);
    int opened = 0;
    engine::GameObject* go = nullptr;
    {
      // The listener has to be attached before the component wakes, because the first opening
      // happens as this scope closes. Without the scope, chestKeys and the listener would come too
      // late for it.
      engine::Runtime::BuildScope scope;
      go = engine::GameObject::Create("Next");
      auto* check = go->AddComponent<CheckForKeys>();
      check->chestKeys = keys;
      check->ONChestPageOpen.AddPersistent([&] { ++opened; });
    }
    EXPECT_EQ(opened, held == 3 ? 1 : 0) << held;
    // Switching the object off and on repeats the check, so with three keys the count goes from 1
    // to 2 while the other rows stay at 0.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(opened, held == 3 ? 2 : 0) << held;
  }
}

TEST_F(Keys, ChestPageSetsUpItsChestsClosedAndSizesItself) {
  keys = Int("ChestKeys");
  keys->SetMyValue(3);
  auto* legend = owned_.Make<ShopUI::PageScriptableObject>("ChestPage");
  legend->myItems.resize(4);
  auto closed = std::make_shared<engine::Sprite>();
  engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
  engine::RectTransform::Of(*canvasGo).Stretch();
  canvasGo->AddComponent<engine::Canvas>();
  engine::GameObject* page = nullptr;
  std::vector<ShopUI::ShopPageItemHandler*> chests;
  {
    // The scope holds the page back until the manager at its end has been given its page, asset
    // and box. The chests are created already open, so finding them closed after one frame is the
    // work of the setup and not their starting state.
    engine::Runtime::BuildScope scope;
    page = engine::GameObject::Create("ChestPage", &canvasGo->transform());
    engine::RectTransform& box = engine::RectTransform::Of(*page);
    auto* grid = engine::GameObject::Create("Grid", &page->transform());
    auto* layout = grid->AddComponent<ShopUI::PageHandler>();
    layout->myRectTransform = &engine::RectTransform::Of(*grid);
    for (int i = 0; i < 3; ++i) {
      auto* go = engine::GameObject::Create("Chest", &grid->transform());
      auto* chest = go->AddComponent<ShopUI::ShopPageItemHandler>();
      chest->img_icon = go->AddComponent<engine::Image>();
      chest->spr_ChestIconClosed = closed;
      chest->chestKeys = keys;
      chest->opened = true;  // left open by an earlier visit
      chests.push_back(chest);
    }
    auto* manager = page->AddComponent<ChestPageManager>();
    manager->page = page;
    manager->chestPage = legend;
    manager->pageSetup = &box;
  }
  Frames(1);
  for (auto* chest : chests) {
    EXPECT_FALSE(chest->opened);
    EXPECT_EQ(chest->img_icon->sprite(), closed);
  }
  const engine::Vector2 size = engine::RectTransform::Of(*page).sizeDelta();
  // The page is measured against the screen, 90 percent of the width and 70 percent of the height,
  // with one unit of slack for rounding.
  EXPECT_NEAR(size.x, 0.9f * engine::Screen::width(), 1);
  EXPECT_NEAR(size.y, 0.7f * engine::Screen::height(), 1);
  // The first click spends a key, from 3 to 2. The second finds the chest opened and must leave
  // the count alone, or it would read 1.
  chests[0]->OnButtonClickedInvoker();
  chests[0]->OnButtonClickedInvoker();  // a chest opens once
  EXPECT_EQ(keys->MyValue(), 2);
}

class Screens : public ScoreFixture {
 protected:
  Screens() {
    sim().Reset();
    sdk = std::make_unique<engine::sdk::SdkSystem>(*rt);
    engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
  }
  ~Screens() override {
    // The SDK system was built on the runtime, so it is dropped here, before the base class
    // destroys that runtime. The simulator is reached through a static call and shared between
    // tests; resetting it last also removes whatever the shutdown recorded.
    sdk.reset();
    sim().Reset();
  }
  static engine::sdk::SdkSimulator& sim() { return engine::sdk::Sdk::Simulator(); }
  // Counts the recorded "open" calls for one placement since the journal was last cleared, so a
  // caller that wants a fresh count must clear it first.
  int Opened(const std::string& placement) {
    int n = 0;
    for (const auto& e : sim().journal().Calls("open"))
      if (e.value("placement", "") == placement) ++n;
    return n;
  }
  std::unique_ptr<engine::sdk::SdkSystem> sdk;
};

TEST_F(Screens, DeclineIsLockedThenFailsBeforeItSaysDeclined) {
  engine::GameObject* panel = nullptr;
  ExtraLifeHandler* offer = nullptr;
  std::vector<std::string> order;
  {
    engine::Runtime::BuildScope scope;
    panel = engine::GameObject::Create("ExtraLife");
    offer = panel->AddComponent<ExtraLifeHandler>();
    offer->noThanks = engine::GameObject::Create("noThanks", &panel->transform());
    offer->OnGameFailed = Event("OnGameFailed");
    offer->OnExtraLifeDeclined = Event("OnExtraLifeDeclined");
    offer->OnExtraLifeOffered = Event("OnExtraLifeOffered");
    // The panel is hidden before the scope closes, so it starts out inactive and OnOpen has to be
    // the call that shows it.
    panel->SetActive(false);
  }
  // Subscribing before OnOpen puts the offer itself into the list. The name is captured by value
  // as a pointer to a string literal, which stays valid after the loop.
  for (const char* n : {"OnGameFailed", "OnExtraLifeDeclined", "OnExtraLifeOffered"})
    subs_.push_back(Event(n)->OnRaiseEmpty.Subscribe([&order, n] { order.push_back(n); }));
  offer->OnOpen();
  EXPECT_TRUE(panel->activeSelf());
  Frames(140);  // 2.33 s
  // A scale of zero keeps the decline button out of sight. It is still zero after 140 frames and
  // full size after 160, which is 2.67 s.
  EXPECT_FLOAT_EQ(offer->noThanks->transform().localScale().x, 0);
  Frames(20);
  EXPECT_FLOAT_EQ(offer->noThanks->transform().localScale().x, 1);
  offer->OnClickNoTanks();
  EXPECT_EQ(order, (std::vector<std::string>{"OnExtraLifeOffered", "OnGameFailed", "OnExtraLifeDeclined"}));
  EXPECT_FALSE(panel->activeSelf());
}

// Rows differ in when the interstitial opens: with "oppo" as the win screen appears, with "huawei"
// once the plain reward is claimed. Whether the double reward shows depends on its video being
// ready, as the two huawei rows make clear.
TEST_F(Screens, WinScreenPlacementsByChannel) {
  struct Case {
    const char* channel;
    bool doubleReady;
    bool doubleShown;
    int interstitialOnOpen, interstitialOnClaim;
  } cases[] = {{"oppo", true, true, 1, 0}, {"huawei", true, true, 0, 1}, {"huawei", false, false, 0, 1}};
  for (const auto& c : cases) {
    // Opened counts through the whole journal, so clearing it keeps one row's interstitials out of
    // the next.
    sim().journal().Clear();
    GlobalDate::channel = c.channel;
    sim().SetReady("level_win_mfzs", c.doubleReady);
    engine::GameObject* go = nullptr;
    BonusLevelWInScreenChecker* win = nullptr;
    {
      engine::Runtime::BuildScope scope;
      go = engine::GameObject::Create("ResultCanvas");
      win = go->AddComponent<BonusLevelWInScreenChecker>();
      win->doubleReward = engine::GameObject::Create("doubleReward", &go->transform());
      win->normale = engine::GameObject::Create("normale", &go->transform());
      win->doubleReward->SetActive(false);
    }
    // The passed-level count is kept in the preferences and grows from row to row, so the check
    // compares with the value before this win instead of a fixed number.
    const int passed = engine::PlayerPrefs::GetInt(BonusLevelWInScreenChecker::kPassLevelKey, 0);
    win->OpenLevelWin();
    Frames(3);
    EXPECT_EQ(GlobalDate::gameState, GlobalDate::GameState::SUCCESS) << c.channel;
    EXPECT_EQ(win->doubleReward->activeSelf(), c.doubleShown) << c.channel;
    EXPECT_EQ(Opened("level_win"), c.interstitialOnOpen) << c.channel;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BonusLevelWInScreenChecker::kPassLevelKey, 0), passed + 1);
    EXPECT_FLOAT_EQ(win->normale->transform().localScale().x, 0);
    Frames(160);
    EXPECT_FLOAT_EQ(win->normale->transform().localScale().x, 1);
    // The flag is raised by hand so that finding it false after the claim proves that the claim
    // cleared it.
    GlobalDate::isChallengeMode = true;
    win->OnClickNormal();
    Frames(3);
    EXPECT_FALSE(GlobalDate::isChallengeMode);
    // The journal has not been cleared since the screen opened, so this total is the opening count
    // plus the claim count: 1 + 0 for oppo, 0 + 1 for huawei.
    EXPECT_EQ(Opened("level_win"), c.interstitialOnOpen + c.interstitialOnClaim) << c.channel;
    EXPECT_FALSE(win->normale->activeSelf());
    // Ending a row on FAIL means that the SUCCESS check of the next row cannot pass on a leftover
    // state.
    win->OpenLevelFail();
    EXPECT_EQ(GlobalDate::gameState, GlobalDate::GameState::FAIL);
    engine::Destroy(go);
    Frames(1);
  }
}

}  // namespace
}  // namespace score_test
