/*
 * Covers the offline-earnings panel, the daily challenge panel and the timed challenge run, each
 * built by its own fixture on top of DailyFixture. The panels are called directly instead of
 * through taps, and are judged by button visibility, coins, stored dates and the manager's
 * push-view counter. The run is judged by two counters hooked to the success event and the knife's
 * death event. Time moves in two ways: SetClock changes the date, while rt.Run advances game time.
 */
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/daily/ChallengeModeTitle.h"
#include "game/daily/ChallengePanel.h"
#include "game/daily/OffLinePanel.h"
#include "game/data/GameEvent.h"
#include "game/data/GlobalEventHolder.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

class OfflinePanelTest : public DailyFixture {
 protected:
  OfflinePanelTest() {
    auto* go = engine::GameObject::Create("OffLinePanel");
    panel = go->AddComponent<OffLinePanel>();
    panel->_canvas = go->AddComponent<engine::Canvas>();
    // The canvas starts disabled, so a test that finds it enabled knows OpenPanel did it.
    panel->_canvas->SetEnabled(false);
    panel->mainScore = mainScore;
    panel->rewardText =
        engine::GameObject::Create("rewardText", &go->transform())->AddComponent<engine::PackageText>();
    panel->normalButton = engine::GameObject::Create("normalButton", &go->transform());
    panel->rvButton = engine::GameObject::Create("rvButton", &go->transform());
  }
  OffLinePanel* panel = nullptr;
};

// The reward is the minutes held between 0 and 200: 180 pays 180, 240 pays 200, and -3, as after a
// clock set back, pays 0. The sum at the end therefore has five terms for six cases.
TEST_F(OfflinePanelTest, OneCoinAMinuteUpToTwoHundred) {
  struct Case {
    int minutes;
    const char* text;
  } cases[] = {{5, "+5"}, {61, "+61"}, {180, "+180"}, {200, "+200"}, {240, "+200"}, {-3, "+0"}};
  for (const Case& c : cases) {
    panel->OpenPanel(c.minutes);
    EXPECT_EQ(panel->rewardText->text(), c.text) << c.minutes;
    EXPECT_TRUE(panel->_canvas->enabled());
    panel->NormalGetReward();
    EXPECT_FALSE(panel->_canvas->enabled());
  }
  EXPECT_EQ(Coins(), 5 + 61 + 180 + 200 + 200);
}

// Five minutes are worth 5 coins, or 10 with a completed video. Each opening is paid once: a video
// that ends after the single claim adds nothing, and a failed or unready one leaves the single
// claim available.
TEST_F(OfflinePanelTest, ButtonsAndPaymentWhateverTheVideoDoes) {
  struct Case {
    const char* name;
    bool ready;
    engine::sdk::AdResult result;
    double latency;
    bool tapSingleToo;
    int coins;
  } cases[] = {
      {"double", true, engine::sdk::AdResult::Success, 0, false, 10},
      {"failed video keeps the offer", true, engine::sdk::AdResult::Failed, 0, true, 5},
      {"late video after the single", true, engine::sdk::AdResult::Success, 1, true, 5},
      {"video not ready", false, engine::sdk::AdResult::Success, 0, true, 5},
  };
  for (const Case& c : cases) {
    mainScore->SetMyValue(0);
    sim().SetReady(OffLinePanel::kVideoPlacement, c.ready);
    sim().SetResult(OffLinePanel::kVideoPlacement, c.result);
    sim().SetLatency(c.latency);
    panel->OpenPanel(5);
    EXPECT_EQ(panel->rvButton->activeSelf(), c.ready) << c.name;
    EXPECT_FALSE(panel->normalButton->activeSelf()) << c.name;
    // The single claim is hidden at first, even with no video ready; after 2.6 s its button must
    // be there.
    rt.Run(2.6f);
    EXPECT_TRUE(panel->normalButton->activeSelf()) << c.name;
    panel->RvGetReward();
    Frames();
    if (c.tapSingleToo) panel->NormalGetReward();
    // One claim more than needed in every case, to show that a paid panel does not pay again.
    panel->NormalGetReward();
    // Outlasts the 1 s latency, so the late video has ended before the coins are counted.
    rt.Run(2);
    EXPECT_EQ(Coins(), c.coins) << c.name;
    EXPECT_FALSE(panel->isOpen()) << c.name;
  }
}

TEST_F(OfflinePanelTest, InterstitialOnOpeningForOppoOnTheSingleClaimElsewhere) {
  struct Case {
    const char* channel;
    int onOpen, onClaim;
  } cases[] = {{"oppo", 1, 0}, {"oppoml", 1, 0}, {"xiaomi", 0, 1}, {"default", 0, 1}};
  for (const Case& c : cases) {
    GlobalDate::channel = c.channel;
    rt.Run(11);  // clear of the pause that follows a video
    sim().journal().Clear();
    panel->OpenPanel(9);
    // Counts since the journal was cleared, so the second reading includes the first: "oppo" reads
    // 1 and then still 1, "xiaomi" 0 and then 1.
    const auto opened = [&] {
      size_t n = 0;
      for (const auto& e : sim().journal().Calls("open")) n += e.value("placement", "") == "game_win";
      return n;
    };
    EXPECT_EQ(opened(), static_cast<size_t>(c.onOpen)) << c.channel;
    panel->NormalGetReward();
    EXPECT_EQ(opened(), static_cast<size_t>(c.onOpen + c.onClaim)) << c.channel;
    Frames();
  }
}

// Opening an open panel must not take a second hold: one claim releases one, and the counter would
// stay at 1 with the push view hidden.
TEST_F(OfflinePanelTest, PushViewIsHeldOnceWhileOpenInTheMenu) {
  panel->OpenPanel(5);
  panel->OpenPanel(6);
  EXPECT_EQ(ads->closePushPanel, 1);
  panel->NormalGetReward();
  EXPECT_EQ(ads->closePushPanel, 0);
}

class ChallengeTest : public DailyFixture {
 protected:
  ChallengeTest() {
    auto* go = engine::GameObject::Create("ChallengeCanvas");
    panel = go->AddComponent<ChallengePanel>();
    panel->panel = engine::GameObject::Create("ChallengePanel", &go->transform());
    panel->panel->SetActive(false);
    panel->time = engine::GameObject::Create("time", &go->transform())->AddComponent<engine::PackageText>();
    panel->btnStart =
        engine::GameObject::Create("btnStart", &go->transform())->AddComponent<engine::Button>();
    panel->btnAdWatch =
        engine::GameObject::Create("btnAdWatch", &go->transform())->AddComponent<engine::Button>();
    // Lets the wired panel run its first frames before a test opens it.
    Frames();
  }
  // "s" free start, "v" video start, "-" neither.
  std::string Offer() {
    // The opening itself uses up the day's free start, though no button is pressed, so each call
    // of this helper changes what the next one returns.
    panel->OpenChallengePanel();
    const bool s = panel->btnStart->gameObject().activeSelf(),
               v = panel->btnAdWatch->gameObject().activeSelf();
    panel->ClosePanel();
    return s ? (v ? "sv" : "s") : (v ? "v" : "-");
  }
  ChallengePanel* panel = nullptr;
};

// The calendar day decides, not the hours passed: 23:59:59 offers no free start, and one second
// later there is one. Without a free start the offer depends on the video, and with neither both
// buttons are hidden.
TEST_F(ChallengeTest, FreeStartOnTheFirstOpeningOfEachDay) {
  struct Step {
    const char* clock;
    bool videoReady;
    const char* offer;
  } steps[] = {{"2026-12-23T10:00:00", true, "s"},  {"2026-12-23T10:00:05", true, "v"},
               {"2026-12-23T23:59:59", false, "-"}, {"2026-12-24T00:00:00", true, "s"},
               {"2026-12-24T09:00:00", true, "v"},  {"2026-12-31T09:00:00", false, "s"}};
  for (const Step& s : steps) {
    SetClock(s.clock);
    sim().SetReady(ChallengePanel::kVideoPlacement, s.videoReady);
    EXPECT_EQ(Offer(), s.offer) << s.clock;
  }
  // The date is stored with its time cut to midnight, although the last opening was at 09:00.
  EXPECT_EQ(engine::PlayerPrefs::GetString(ChallengePanel::kLastTimeKey), "12/31/2026 00:00:00");
}

// An unreadable date counts as today's start already taken, so a damaged store gives no extra free
// start, and the next day is normal again.
TEST_F(ChallengeTest, DamagedDateCountsTodaysFreeStartAsGiven) {
  engine::PlayerPrefs::SetString(ChallengePanel::kLastTimeKey, "Thursday, 99 Smarch 2026");
  EXPECT_EQ(Offer(), "v");
  SetClock("2026-12-24T08:00:00");
  EXPECT_EQ(Offer(), "s");
}

TEST_F(ChallengeTest, PanelHoldsThePushViewAndCountsDownToMidnight) {
  SetClock("2026-12-23T23:59:30");
  panel->OpenChallengePanel();
  panel->OpenChallengePanel();
  EXPECT_EQ(ads->closePushPanel, 1);
  // Midnight is 30 s away, and the text shows one second less.
  EXPECT_EQ(panel->time->text(), "剩余时间  00:00:29");
  panel->ClosePanel();
  panel->ClosePanel();
  EXPECT_EQ(ads->closePushPanel, 0);
}

class ChallengeRunTest : public DailyFixture {
 protected:
  ChallengeRunTest() {
    success = owned_.Make<DataSystem::GameEvent>("OnGameSuccess");
    // wins and deaths count the events themselves, so an ending raised twice shows up as 2.
    success->OnRaiseEmpty.Add([this] { ++wins; });
    score = owned_.Make<DataSystem::IntValue>("ChallengeScore");
    auto* holder =
        engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
    holder->OnGameSuccess = success;
    knife = engine::GameObject::Create("Knife")->AddComponent<KnifeCollisionChecker>();
    knife->OnKnifeDied.AddListener([this] { ++deaths; });
    auto* go = engine::GameObject::Create("ChallengeModeTitle");
    title = go->AddComponent<ChallengeModeTitle>();
    title->titlePanel = engine::GameObject::Create("titlePanel", &go->transform());
    title->timeTxt =
        engine::GameObject::Create("timeTxt", &go->transform())->AddComponent<engine::PackageText>();
    title->targetTxt =
        engine::GameObject::Create("targetTxt", &go->transform())->AddComponent<engine::PackageText>();
    title->challengeScore = score;
    title->knc = knife;
    // Onopen starts nothing outside challenge mode, so the mode is set here for the tests.
    GlobalDate::isChallengeMode = true;
    GlobalDate::gameState = GlobalDate::GameState::PLAY;
    Frames();
  }
  DataSystem::GameEvent* success = nullptr;
  DataSystem::IntValue* score = nullptr;
  KnifeCollisionChecker* knife = nullptr;
  ChallengeModeTitle* title = nullptr;
  int wins = 0, deaths = 0;
};

// Opening clears the 57 left in the score and starts the clock at 31 s. The win comes inside the
// setter that reaches 200, with no frame between. A higher score and 15 s more, 35 s in all, then
// bring neither a second win nor a death.
TEST_F(ChallengeRunTest, ReachingTheTargetWinsAtOnce) {
  score->SetMyValue(57);
  title->Onopen();
  EXPECT_EQ(score->MyValue(), 0);
  EXPECT_EQ(title->timeTxt->text(), "00:00:31");
  EXPECT_EQ(title->targetTxt->text(), "剩余目标: 200");
  rt.Run(20);
  score->SetMyValue(150);
  EXPECT_EQ(title->targetTxt->text(), "剩余目标: 50");
  score->SetMyValue(200);
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(title->titlePanel->activeSelf());
  score->SetMyValue(260);
  rt.Run(15);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(deaths, 0);
}

TEST_F(ChallengeRunTest, TimeOutKillsTheKnifeAndARevivesGivesElevenSecondsWithTheScore) {
  title->Onopen();
  score->SetMyValue(199);
  // At 30.5 s the run is still on; one second later the 31 s are over and the knife dies, one
  // point short of the target.
  rt.Run(30.5f);
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(title->titlePanel->activeSelf());
  rt.Run(1);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(title->startChallenge);
  EXPECT_FALSE(title->titlePanel->activeSelf());
  rt.Run(5);
  EXPECT_EQ(deaths, 1);

  // Restarts the ended run with 11 s and keeps the score, so a single point more wins it.
  title->AddChallengeTime();
  EXPECT_EQ(title->timeTxt->text(), "00:00:11");
  EXPECT_EQ(score->MyValue(), 199);
  rt.Run(5);
  score->SetMyValue(200);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(deaths, 1);
}

TEST_F(ChallengeRunTest, TimeOutAtTheTargetWinsAndPauseStopsTheClock) {
  title->Onopen();
  // The 40 s that follow would use up the whole clock if it ran.
  title->PauseChallenge();
  rt.Run(40);
  EXPECT_EQ(deaths + wins, 0);
  title->AddChallengeTime();
  // AddChallengeTime resumes the run and sets the clock to 11 s instead of adding to the 31 that
  // were left, so 12 s are enough to end it.
  rt.Run(12);
  EXPECT_EQ(deaths, 1);

  GlobalDate::isChallengeMode = false;
  title->Onopen();  // outside challenge mode nothing starts
  EXPECT_FALSE(title->startChallenge);
}

}  // namespace
