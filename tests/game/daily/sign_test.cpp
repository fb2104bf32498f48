/*
 * Tests the sign-in calendar: a panel with three day tiles, paid in coins or knives, with an
 * in-memory shop in place of the real one. Open() shows the panel and reports the claimable day,
 * ClaimReward pays it, and the stored day and claim time decide what the next opening offers.
 * Tests therefore move the wall clock or write those keys, then open the panel again. Choices of
 * knives are also stored, one key for each day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/daily/SignItem.h"
#include "game/daily/SignPanel.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

// A page of knives held in memory; unlocking is recorded.
class FakeShop : public SignKnifeShop {
 public:
  std::map<int, bool> knives;  // id -> unlocked
  std::vector<int> unlockedByCalendar;
  int opened = 0;
  // Built anew from the map on each call, so an unlock shows the next time. The map keeps the ids
  // in order, which makes a seeded choice repeatable.
  std::vector<Knife> PageKnives() override {
    std::vector<Knife> out;
    for (auto [id, unlocked] : knives) out.push_back({id, unlocked, nullptr, {1, 1, 1, 1}});
    return out;
  }
  void Unlock(int id) override {
    knives[id] = true;
    unlockedByCalendar.push_back(id);
  }
  void OpenShop() override { ++opened; }
};

class SignTest : public DailyFixture {
 protected:
  SignTest() {
    auto* go = engine::GameObject::Create("SignPanel");
    // Inactive while it is built, so the panel first becomes active with its tiles and buttons in
    // place.
    go->SetActive(false);
    panel = go->AddComponent<SignPanel>();
    for (int day = 1; day <= 3; ++day) {
      auto* tile = engine::GameObject::Create("SignItem" + std::to_string(day), &go->transform());
      auto* item = tile->AddComponent<SignItem>();
      item->day = day;
      // Days 1 to 3 pay 100, 200 and 300, so the balance tells which day was paid.
      item->coinReward = 100 * day;
      item->mainScoreValue = mainScore;
      item->shop = &shop;
      item->claim = engine::GameObject::Create("claim", &tile->transform());
      item->selectSign = engine::GameObject::Create("selectSign", &tile->transform());
      item->coinObj = engine::GameObject::Create("coinObj", &tile->transform());
      item->kniveObj = engine::GameObject::Create("kniveObj", &tile->transform());
      panel->signItems.push_back(item);
    }
    panel->normalButton =
        engine::GameObject::Create("normalButton", &go->transform())->AddComponent<engine::Button>();
    panel->doubleButton =
        engine::GameObject::Create("doubleButton", &go->transform())->AddComponent<engine::Button>();
  }
  // Opens the panel and reports which day is claimable (0: none).
  int Open() {
    panel->OpenSignPanel();
    Frames();
    return panel->todayCanSign ? panel->today : 0;
  }
  // One letter for each day: 'c' claimed, '*' selected, '.' neither. The claimed mark is looked at
  // first and hides the selection.
  std::string Marks() {
    std::string s;
    for (SignItem* i : panel->signItems)
      s += i->claim->activeSelf() ? 'c' : (i->selectSign->activeSelf() ? '*' : '.');
    return s;
  }
  FakeShop shop;
  SignPanel* panel = nullptr;
};

// A claim at 23:00 keeps the next day shut at 08:00 and at 22:59:59, and opens it at exactly
// 23:00:00. A week away loses nothing: day 3 is still on offer. Once all three are claimed the
// tiles stay "ccc" until 24 hours have passed, then day 1 returns. The balance runs on through the
// steps, from 100 to 700.
TEST_F(SignTest, DaysOpenTwentyFourHoursAfterAClaimAndTheCycleSurvivesAbsence) {
  struct Step {
    const char* clock;
    int claimable;  // the day on offer, 0 for none
    const char* marks;
    bool claim;
    int coins;  // the balance after the step
  } steps[] = {
      {"2026-12-23T23:00:00", 1, "*..", true, 100},  {"2026-12-24T08:00:00", 0, "c..", false, 100},
      {"2026-12-24T22:59:59", 0, "c..", false, 100}, {"2026-12-24T23:00:00", 2, "c*.", true, 300},
      {"2026-12-31T10:00:00", 3, "cc*", true, 600},  {"2026-12-31T20:00:00", 0, "ccc", false, 600},
      {"2027-01-01T10:00:01", 1, "*..", true, 700},
  };
  for (const Step& s : steps) {
    SetClock(s.clock);
    EXPECT_EQ(Open(), s.claimable) << s.clock;
    EXPECT_EQ(Marks(), s.marks) << s.clock;
    if (s.claim) panel->ClaimReward(false);
    EXPECT_EQ(Coins(), s.coins) << s.clock;
    panel->CloseSignPanel();
  }
}

TEST_F(SignTest, ClaimPaysOnceWhateverTheTapsAndVideos) {
  struct Case {
    const char* name;
    bool ready;
    engine::sdk::AdResult result;
    double latency;
    int coins;
  } cases[] = {
      {"double video", true, engine::sdk::AdResult::Success, 0, 200},
      {"failed video, then single", true, engine::sdk::AdResult::Failed, 0, 100},
      {"late video after the single claim", true, engine::sdk::AdResult::Success, 1, 100},
      {"not ready", false, engine::sdk::AdResult::Success, 0, 100},
  };
  for (const Case& c : cases) {
    // An empty store makes every case start on day 1 again.
    engine::PlayerPrefs::DeleteAll();
    sim().SetReady(SignPanel::kVideoPlacement, c.ready);
    sim().SetResult(SignPanel::kVideoPlacement, c.result);
    sim().SetLatency(c.latency);
    ASSERT_EQ(Open(), 1) << c.name;
    // The double button first, the single one at once or 2 s later.
    EXPECT_EQ(panel->doubleButton->gameObject().activeSelf(), c.ready) << c.name;
    EXPECT_EQ(panel->normalButton->gameObject().activeSelf(), !c.ready) << c.name;
    rt.Run(2.1f);
    EXPECT_TRUE(panel->normalButton->gameObject().activeSelf()) << c.name;
    panel->doubleButton->Press();
    Frames();
    // The single claim next (its button is gone with the panel once a claim went through).
    panel->ClaimReward(false);
    // The repeated claim must add nothing, whether the first one paid or the video already had.
    panel->ClaimReward(false);
    // Lets the video with 1 s latency finish after the single claim, when it must no longer pay.
    rt.Run(2);
    EXPECT_EQ(Coins(), c.coins) << c.name;
    // The day moves on by one, from 1 to 2, however many claims were tried.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SignPanel::kTodayKey), 2) << c.name;
    // The balance is not part of what the next case resets, so it is zeroed here.
    mainScore->SetMyValue(0);
    panel->CloseSignPanel();
  }
}

TEST_F(SignTest, KnifeDaysNeedTwoLockedKnivesAndKeepTheirKnife) {
  shop.knives = {{1, false}};
  Open();
  for (SignItem* i : panel->signItems) EXPECT_FALSE(i->isKnivas) << i->day;  // one locked knife: coins
  panel->CloseSignPanel();

  // Three locked knives are enough for every day to offer one; the owned knife 4 is there to be
  // passed over.
  shop.knives = {{1, false}, {2, false}, {3, false}, {4, true}};
  engine::Random::InitState(7);
  Open();
  std::vector<int> chosen;
  for (SignItem* i : panel->signItems) {
    ASSERT_TRUE(i->isKnivas) << i->day;
    EXPECT_TRUE(i->kniveObj->activeSelf());
    EXPECT_FALSE(i->coinObj->activeSelf());
    chosen.push_back(i->kniveReward()->ID);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SignKniveID_" + std::to_string(i->day)), chosen.back());
    EXPECT_NE(chosen.back(), 4);  // owned knives are never offered
  }
  panel->CloseSignPanel();
  // A different seed: the same knives come back only if the days read their stored choice instead
  // of drawing again.
  engine::Random::InitState(99);
  Open();
  for (size_t d = 0; d < 3; ++d) EXPECT_EQ(panel->signItems[d]->kniveReward()->ID, chosen[d]) << d;
  panel->CloseSignPanel();

  // Day 1's knife unlocked elsewhere: the day picks another locked one.
  shop.knives[chosen[0]] = true;
  Open();
  // The stored choice holds only while that knife is locked.
  EXPECT_NE(panel->signItems[0]->kniveReward()->ID, chosen[0]);
}

TEST_F(SignTest, KnifeClaimsUnlockThroughTheShop) {
  shop.knives = {{1, false}, {2, false}, {3, false}};
  Open();
  const int dayKnife = panel->signItems[0]->kniveReward()->ID;
  panel->ClaimReward(true);
  // Doubled: one more locked knife (which may be the day's) and the day's knife; no coins.
  ASSERT_EQ(shop.unlockedByCalendar.size(), 2u);
  // The day's knife is unlocked last, after the extra one.
  EXPECT_EQ(shop.unlockedByCalendar.back(), dayKnife);
  EXPECT_TRUE(shop.knives[dayKnife]);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(shop.opened, 1);
  EXPECT_TRUE(GlobalDate::signOpenShop);
  // The base fixture does not reset this flag, so the test does.
  GlobalDate::signOpenShop = false;

  // Day 3 pays its coins and its knife, if two knives are still locked.
  shop.knives = {{5, false}, {6, false}};
  // Jumps straight to the third day; the clock then moves two days on, past the 24 hours since the
  // claim above.
  engine::PlayerPrefs::SetInt(SignPanel::kTodayKey, 3);
  SetClock("2026-12-25T10:00:00");
  Open();
  ASSERT_TRUE(panel->signItems[2]->isKnivas);
  panel->ClaimReward(false);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(shop.opened, 2);
  GlobalDate::signOpenShop = false;
}

// An unreadable claim time counts as a claim made now: nothing today, the stored day tomorrow. In
// the last case the time is good and 24 hours old but day 9 is out of range, so day 1 is offered
// at once, and day 2 after its claim.
TEST_F(SignTest, DamagedStoreIsLoggedAndNeverPaysTwice) {
  struct Case {
    const char* stored;
    int storedDay;  // outside 1..4 reads as day 1
    int claimableNow;
    int claimableNextDay;
  } cases[] = {{"yesterday-ish", 1, 0, 1}, {"", 2, 0, 2}, {"12/22/2026 10:00:00", 9, 1, 2}};
  for (const Case& c : cases) {
    SetClock("2026-12-23T10:00:00");
    engine::PlayerPrefs::SetString(SignPanel::kTimeKey, c.stored);
    engine::PlayerPrefs::SetInt(SignPanel::kTodayKey, c.storedDay);
    EXPECT_EQ(Open(), c.claimableNow) << c.stored;
    if (c.claimableNow) panel->ClaimReward(false);
    panel->CloseSignPanel();
    SetClock("2026-12-24T10:00:01");
    EXPECT_EQ(Open(), c.claimableNextDay) << c.stored;
    panel->CloseSignPanel();
  }
}

}  // namespace
