// The worth of cuts and the level's totals, the cut share, the cut streak, the meter and
// the bonus bar.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ITargetable.h"
#include "game/knife/SlabHandler.h"
#include "game/score/BonusCutProgression.h"
#include "game/score/CutPercengatgeUIHandler.h"
#include "game/score/MeeterMultiplierWorker.h"
#include "game/score/ScoreCutMultiplierHandler.h"
#include "game/score/ScoreManager.h"
#include "game/score/TargetPercentageCalculator.h"
#include "tests/game/score/ScoreFixture.h"

namespace score_test {
namespace {

class Score : public ScoreFixture {
 protected:
  // Hands the manager the fixture's own assets, so tests read its results from them. The popup
  // event here is named OnPopupValueRequest while the holder's is OnPopValueRequest; the names
  // differ, so they are two separate events.
  QuilloManagers::ScoreManager* Manager() {
    auto* sm = engine::GameObject::Create("ScoreManager")->AddComponent<QuilloManagers::ScoreManager>();
    sm->mainScore = mainScore;
    sm->inGameScore = inGameScore;
    sm->challengeScore = challengeScore;
    sm->extraScore = extraScore;
    sm->OnPopupValueRequest = Event("OnPopupValueRequest");
    sm->OnDoFeedback = Event("OnDoFeedback");
    sm->currentCUts = currentCuts;
    sm->multiplier = multiplier;
    sm->bonusLevelActive = bonus;
    return sm;
  }
};

// Cuts fall at 0, 0.2 and 0.4 s, closer together than the half second of quiet the feedback waits
// for, so a new cut restarts the wait. It is due at 0.9 s: after 53 frames, 0.88 s, the count is
// still 0, and after 55, 0.92 s, it is 1.
TEST_F(Score, FeedbackComesOnceHalfASecondAfterTheLastCutOfABurst) {
  auto* sm = Manager();
  int* feedback = Count("OnDoFeedback");
  for (int i = 0; i < 3; ++i) {
    sm->OnTargetCutPositionMultiplierScenario({});
    Frames(12);  // 0.2 s
  }
  // The third cut came 0.2 s ago; the feedback is due 0.3 s from now.
  Frames(17);
  EXPECT_EQ(*feedback, 0);
  Frames(2);
  EXPECT_EQ(*feedback, 1);
  Frames(120);
  EXPECT_EQ(*feedback, 1);
  EXPECT_EQ(currentCuts->MyValue(), 3);
}

TEST_F(Score, WhereACutIsPaid) {
  struct Case {
    const char* name;
    bool challenge, bonusLevel, diamond;
    int worth;
    // The four expected numbers are the level score, the balance, the pending extra and the
    // challenge score, in that order.
    int s, b, e, c;
  } cases[] = {
      {"plain cut pays the level and the balance at once", false, false, false, 3, 3, 3, 0, 0},
      {"bonus cut pays the level and the pending reward", false, true, false, 4, 4, 0, 4, 0},
      {"challenge cut counts only for the challenge", true, false, false, 2, 0, 0, 0, 2},
      {"diamond in challenge mode still pays level and balance", true, false, true, 25, 25, 25, 0, 0},
      {"diamond in a bonus level pays level and balance", false, true, true, 25, 25, 25, 0, 0},
  };
  auto* sm = Manager();
  for (const auto& c : cases) {
    for (auto* v : {mainScore, inGameScore, extraScore, challengeScore}) v->SetMyValue(0);
    GlobalDate::isChallengeMode = c.challenge;
    bonus->SetMyValue(c.bonusLevel);
    // An ordinary cut pays whatever the multiplier holds, so the row's worth is stored there. In
    // the diamond rows the multiplier is 25 as well and the payment is still 25, not 625, which
    // shows that a custom score is not multiplied.
    multiplier->SetMyValue(c.worth);
    if (c.diamond)
      sm->OnTargetCutCustomScore(c.worth, {});
    else
      sm->OnTargetCutPositionMultiplierScenario({});
    EXPECT_EQ(inGameScore->MyValue(), c.s) << c.name;
    EXPECT_EQ(mainScore->MyValue(), c.b) << c.name;
    EXPECT_EQ(extraScore->MyValue(), c.e) << c.name;
    EXPECT_EQ(challengeScore->MyValue(), c.c) << c.name;
  }
}

// The balance starts at 100 in each row. The minimum replaces the level score and is not added to
// it: from -5 the result is 10, not 5, and the balance still gains the full 10.
TEST_F(Score, MinimumReward) {
  struct Case {
    const char* name;
    bool challenge;
    int s0, s, b;
  } cases[] = {
      {"nothing earned pays 10", false, 0, 10, 110},
      {"a negative score pays 10 too", false, -5, 10, 110},
      {"one coin earned changes nothing", false, 1, 1, 100},
      {"challenge mode sets 2000 and leaves the balance", true, 7, 2000, 100},
  };
  auto* sm = Manager();
  for (const auto& c : cases) {
    GlobalDate::isChallengeMode = c.challenge;
    mainScore->SetMyValue(100);
    inGameScore->SetMyValue(c.s0);
    sm->MinimumReward();
    EXPECT_EQ(inGameScore->MyValue(), c.s) << c.name;
    EXPECT_EQ(mainScore->MyValue(), c.b) << c.name;
  }
}

// The level score goes from 10 to 10 * 3 = 30 and stays there on the second hit, where multiplying
// the product would give 90. Doubling then writes 2 * 30 = 60 into the extra score; adding it to
// the 30 already there would also give 90.
TEST_F(Score, DoublingAfterASlabOverwritesTheExtraWithTwiceTheMultipliedScore) {
  auto* sm = Manager();
  int doubled = 0;
  sm->OnMoneyDoubled.AddPersistent([&] { ++doubled; });
  inGameScore->SetMyValue(10);
  auto* slab = engine::GameObject::Create("Slab")->AddComponent<SlabHandler>();
  slab->myScore = 3;
  slab->ingamescore = inGameScore;
  slab->mainScore = mainScore;
  slab->extraScore = extraScore;
  slab->SlabHit();
  slab->SlabHit();  // a second hit multiplies the first score again, not the product
  EXPECT_EQ(inGameScore->MyValue(), 30);
  EXPECT_EQ(extraScore->MyValue(), 30);
  sm->DoubleTheScore();
  EXPECT_EQ(extraScore->MyValue(), 60);
  EXPECT_EQ(doubled, 1);
}

// The balance of 100 and the extra of 50 make a target of 150 with a midpoint of 125. Nothing
// moves for 29 frames; on the thirtieth, at 0.5 s, the balance jumps straight to around 125, and
// the range of 120 to 130 leaves room for the first step of the climb. The last 30 frames make
// sure that it does not run past the sum.
TEST_F(Score, CountUpClimbsFromTheMidpointToTheSumExactly) {
  auto* sm = Manager();
  mainScore->SetMyValue(100);
  extraScore->SetMyValue(50);
  Frames(1);
  sm->OnCoinCollectionStarted();
  Frames(29);  // the 0.5 s wait
  EXPECT_EQ(mainScore->MyValue(), 100);
  Frames(1);
  EXPECT_GE(mainScore->MyValue(), 120);
  EXPECT_LE(mainScore->MyValue(), 130);
  Frames(30);
  EXPECT_EQ(mainScore->MyValue(), 150);
  Frames(30);
  EXPECT_EQ(mainScore->MyValue(), 150);
}

TEST_F(Score, TheCoinEventStartsTheCountUpOnlyAfterTheManagerSettled) {
  auto* sm = Manager();
  (void)sm;
  mainScore->SetMyValue(10);
  extraScore->SetMyValue(5);
  Frames(40);  // past the half second the manager waits before it listens
  // Event returns the asset stored in the global holder, so this raise reaches the manager without
  // the test calling it. The 40 frames above, 0.67 s, are needed because an earlier raise would
  // find no listener.
  Event("OnCoinCollectionStarted")->RaiseEmpty();
  Frames(80);
  EXPECT_EQ(mainScore->MyValue(), 15);
  // Once the manager is gone the level score must read 0 and the multiplier 1, the values a
  // following level counts from.
  engine::Destroy(&sm->gameObject());
  Frames(1);
  EXPECT_EQ(inGameScore->MyValue(), 0);
  EXPECT_EQ(multiplier->MyValue(), 1);
}

// A target at a given spot.
class Spot : public ITargetable {
 public:
  // The game object is borrowed, not owned. Hit does nothing and GetMat returns null, so a test
  // using this target rests on its position alone.
  explicit Spot(engine::GameObject* go) : go_(go) {}
  engine::Transform* GetMyTarget() override { return &go_->transform(); }
  void Hit() override {}
  std::shared_ptr<engine::Material> GetMat() override { return nullptr; }

 private:
  engine::GameObject* go_;
};

// A target counts when it lies strictly within 0.5 of the centre line: 0.49 is in, 0.5 is out on
// both sides. Of the six spots three count, and those are entries 2, 3 and 5 of the targets list,
// which the cuts further down rely on.
TEST_F(Score, CutShareCountsCentreLineTargetsOnly) {
  auto* share = Float("CutPercentage");
  auto* calc = engine::GameObject::Create("Calc")->AddComponent<TargetPercentageCalculator>();
  calc->cutPercentage = share;
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
  auto* label = engine::GameObject::Create("Label")->AddComponent<engine::PackageText>();
  auto* ui = engine::GameObject::Create("Share")->AddComponent<CutPercengatgeUIHandler>();
  ui->cutPercentage = share;
  ui->fillImage = bar;
  ui->percentageText = label;
  Frames(1);

  struct Case {
    float x;
    bool counts;
  } spots[] = {{0.5f, false}, {-0.5f, false}, {0.49f, true}, {-0.49f, true}, {2.0f, false}, {0, true}};
  std::vector<std::unique_ptr<Spot>> targets;
  int counted = 0;
  for (const auto& c : spots) {
    auto* go = engine::GameObject::Create("T");
    go->transform().SetPosition({c.x, 0, 1});
    targets.push_back(std::make_unique<Spot>(go));
    calc->OnTargetReceivedHandler(targets.back().get());
    counted += c.counts ? 1 : 0;
    EXPECT_EQ(calc->targetsCount, counted) << "x = " << c.x;
  }
  calc->OnTargetReceivedHandler(targets[2].get());  // announced twice, counted once
  EXPECT_EQ(calc->targetsCount, 3);
  calc->OnTargetCutHandler(targets[0].get());  // never registered: nothing changes
  EXPECT_FLOAT_EQ(share->MyValue(), 0);

  // Ten on the centre line, four cut.
  for (int i = 0; i < 7; ++i) {
    auto* go = engine::GameObject::Create("T");
    targets.push_back(std::make_unique<Spot>(go));
    calc->OnTargetReceivedHandler(targets.back().get());
  }
  ASSERT_EQ(calc->targetsCount, 10);
  // Entries 2, 3 and 5 are the counted spots and 6 is the first of the seven added ones. Four cuts
  // out of ten registered targets give a share of 0.4.
  for (int i : {2, 3, 5, 6}) calc->OnTargetCutHandler(targets[i].get());
  EXPECT_FLOAT_EQ(share->MyValue(), 0.4f);
  EXPECT_EQ(label->text(), "40 %");
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
  // The label never rounds up.
  ui->UpdateValue(0.999f);
  EXPECT_EQ(label->text(), "99 %");
  // As a float 0.45 lies slightly below its decimal value. Multiplied by 100 in float it rounds to
  // 45, while in double it would stay at 44.99 and lose a whole percent when cut off, so take care
  // when changing the arithmetic.
  ui->UpdateValue(0.45f);
  EXPECT_EQ(label->text(), "45 %");

  int reported = 0;
  // The result travels as the event's int payload, so a listener on OnRaiseEmpty would not receive
  // the number. It reads 90 where the label showed 40 % for the same cuts, so the two are not the
  // same figure.
  subs_.push_back(Event("OnLevelCutPercentage")->OnRaiseInt.Subscribe([&](int v) { reported = v; }));
  calc->OnGameSuccess();
  EXPECT_EQ(reported, 90);
}

class Streak : public ScoreFixture {
 protected:
  Streak() {
    on = Bool("UseCutMultiplier");
    on->SetMyValue(true);
    over = Bool("GameOver");
    fever = Bool("X5Reached");
    auto* go = engine::GameObject::Create("Streak");
    label = go->AddComponent<engine::PackageText>();
    bar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
    h = go->AddComponent<ScoreCutMultiplierHandler>();
    h->scoreMultiplier_txt = label;
    h->scoreCutMultiplier = multiplier;
    h->gameOver = over;
    h->X5Reached = fever;
    h->fillUpBar = bar;
    h->useCutScoreMultiplier = on;
    // The payloads are kept in the order they arrive, so a test can tell the start of the fever,
    // true, from its end, false, and would notice a repeated raise.
    subs_.push_back(
        Event("OnMaxMultiplierReached")->OnRaiseBool.Subscribe([this](bool v) { raised.push_back(v); }));
  }
  DataSystem::BoolValue *on, *over, *fever;
  engine::PackageText* label;
  engine::Image* bar;
  ScoreCutMultiplierHandler* h;
  std::vector<bool> raised;
};

TEST_F(Streak, SwitchedOffItNeverMoves) {
  on->SetMyValue(false);
  // A value of 7 is outside the 1 to 5 seen in the other streak tests, so any write by the
  // switched-off handler would show.
  multiplier->SetMyValue(7);
  for (int i = 0; i < 30; ++i) h->OnTargetCut({});
  Frames(10);
  EXPECT_FLOAT_EQ(h->counter, 0);
  EXPECT_FALSE(h->cutWorkerWorking);
  EXPECT_EQ(multiplier->MyValue(), 7);
}

TEST_F(Streak, StepsUpThenFeverClampsHoldsAndEnds) {
  // Seven quick cuts reach 2X (1.4 of the 1.25 needed).
  for (int i = 0; i < 7; ++i) h->OnTargetCut({});
  // A step of zero time updates the multiplier and label without letting the streak drain, so the
  // 7 * 0.2 = 1.4 is judged as it stands.
  h->Step(0);
  EXPECT_EQ(multiplier->MyValue(), 2);
  EXPECT_EQ(label->text(), "2X");
  // Twenty-five cuts in one frame clamp at the top; the next pass starts the fever.
  for (int i = 0; i < 25; ++i) h->OnTargetCut({});
  // The cuts would bring 1.4 + 25 * 0.2 = 6.4, but the cut itself already limits the counter to 5.
  // The fever does not start there; it waits for the Step below.
  EXPECT_FLOAT_EQ(h->counter, 5);
  h->Step(0.016f);
  EXPECT_TRUE(h->maxReached);
  EXPECT_TRUE(fever->MyValue());
  EXPECT_EQ(label->text(), "5X");
  EXPECT_EQ(multiplier->MyValue(), 5);
  EXPECT_EQ(raised, std::vector<bool>{true});
  // During the fever a cut adds nothing.
  const float before = h->counter;
  h->OnTargetCut({});
  EXPECT_FLOAT_EQ(h->counter, before);
  // The fever time runs out: it ends on the pass that reads it at zero, falling to 1X.
  h->Step(10);
  EXPECT_TRUE(h->maxReached);
  h->Step(0.016f);
  EXPECT_FALSE(h->maxReached);
  EXPECT_FALSE(fever->MyValue());
  EXPECT_EQ(label->text(), "1X");
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(Streak, FrozenWhileTheRunIsOver) {
  for (int i = 0; i < 10; ++i) h->OnTargetCut({});
  Frames(4);
  over->SetMyValue(true);
  // Values are taken after the run is marked as over, and 120 frames, two seconds, must leave them
  // untouched. Once the mark is lifted the same two seconds lower the counter, which shows that
  // the drain was held back and not simply slow.
  const float counter = h->counter, fill = bar->fillAmount();
  const std::string text = label->text();
  Frames(120);
  EXPECT_FLOAT_EQ(h->counter, counter);
  EXPECT_FLOAT_EQ(bar->fillAmount(), fill);
  EXPECT_EQ(label->text(), text);
  over->SetMyValue(false);
  Frames(120);
  EXPECT_LT(h->counter, counter);
}

// The two indices divide the same arc differently. The results fit three equal parts of 30
// degrees, so 80 / 30 = 2.67 gives 2 and the far end at 90 is held at 2. The previews fit 80 / 90
// * 2 = 1.78, cut off to 1, and reach the last entry just at 90. Near a border the preview may
// therefore lag behind the result.
TEST_F(Score, MeterAngleToMultiplier) {
  auto* m = engine::GameObject::Create("Meter")->AddComponent<MeeterMultiplierWorker>();
  m->multipliers = {2, 3, 5};
  m->minAngle = 0;
  m->maxAngle = 90;
  struct Case {
    float angle;
    int preview, result;
  } cases[] = {{0, 0, 0}, {45, 1, 1}, {80, 1, 2}, {90, 2, 2}, {29.9f, 0, 0}, {30, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(m->PreviewIndex(c.angle), c.preview) << c.angle;
    EXPECT_EQ(m->ResultIndex(c.angle), c.result) << c.angle;
  }
}

TEST_F(Score, MeterStopsOncePaysOnAWatchedVideoOnly) {
  auto* m = engine::GameObject::Create("Meter")->AddComponent<MeeterMultiplierWorker>();
  m->multipliers = {2, 3, 5};
  m->minAngle = 0;
  m->maxAngle = 90;
  m->inGameScore = inGameScore;
  m->extraScore = extraScore;
  m->mainScore = mainScore;
  inGameScore->SetMyValue(10);
  Frames(3);
  m->zRotation = 45;
  m->stop = false;
  // At 45 degrees the result index is 1, so the score is 10 * 3 = 30. The later tap at 90 degrees
  // would give 10 * 5 = 50 if it were still accepted.
  m->OnMultiplierChoosen();
  EXPECT_EQ(m->resultScore, 30);
  m->zRotation = 90;
  m->OnMultiplierChoosen();  // a second tap changes nothing
  EXPECT_EQ(m->resultScore, 30);
  // Choosing a multiplier pays nothing by itself. An unfinished video leaves the totals alone; a
  // finished one adds 30 to the level score, 10 to 40, and puts 30 into the extra score, while the
  // balance is not touched.
  m->OnAddFinished(false);
  EXPECT_EQ(inGameScore->MyValue(), 10);
  EXPECT_EQ(extraScore->MyValue(), 0);
  m->OnAddFinished(true);
  EXPECT_EQ(inGameScore->MyValue(), 40);
  EXPECT_EQ(extraScore->MyValue(), 30);
  EXPECT_EQ(mainScore->MyValue(), 0);
}

TEST_F(Score, BonusBarWinsOnceAtItsTarget) {
  auto* cuts = Int("BonusCutProgression");
  engine::GameObject* go = nullptr;
  engine::PackageText* label = nullptr;
  engine::Image* bar = nullptr;
  BonusCutProgression* b = nullptr;
  {
    engine::Runtime::BuildScope scope;
    go = engine::GameObject::Create("Bonus");
    label = go->AddComponent<engine::PackageText>();
    // The old text makes sure that the 0% read after the first frame was written by the bar and
    // was not there from the start.
    label->SetText("stale");
    bar = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    b = go->AddComponent<BonusCutProgression>();
    b->bonus_targetCutAmount = 20;
    b->bonusCutProgression = cuts;
    b->percentage = label;
    b->fillImage = bar;
  }
  // The counter listens on the same event asset that the global holder carries, so it sees the win
  // that the bar raises.
  int* wins = Count("OnGameSuccess");
  Frames(1);
  EXPECT_EQ(label->text(), "0%");
  // Eight of the twenty cuts needed give 8 / 20 = 40%, and the next twelve reach the target
  // exactly.
  for (int i = 0; i < 8; ++i) b->OnTargetCut({});
  EXPECT_EQ(label->text(), "40%");
  for (int i = 0; i < 12; ++i) b->OnTargetCut({});
  EXPECT_EQ(*wins, 1);
  EXPECT_EQ(label->text(), "100%");
  // Cuts past the target are dropped: the count stays at 20, so the bar cannot pass 100% and the
  // win is not raised again.
  for (int i = 0; i < 5; ++i) b->OnTargetCut({});
  EXPECT_EQ(*wins, 1);
  EXPECT_EQ(cuts->MyValue(), 20);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
  // Switching the object off clears the shared cut count, so the next bonus level starts from 0.
  go->SetActive(false);
  EXPECT_EQ(cuts->MyValue(), 0);
}

}  // namespace
}  // namespace score_test
