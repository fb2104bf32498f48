/*
 * Drives a daily task panel built by hand and checks what its rows show, what they pay and what
 * they store. The rows read their counters and claim states from PlayerPrefs, so the tests write a
 * counter there, reopen the panel and look at the bars, buttons, coins and red dot that result.
 * The simulated ad service and the settable wall clock stand in for videos, interstitials and the
 * passing of a day. A refresh is tied to OnOpenPanel, so a changed preference is checked only
 * after the panel has been opened again.
 */
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyClock.h"
#include "game/daily/DailyTaskItem.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/knife/SlabHandler.h"
#include "tests/game/daily/DailyFixture.h"

namespace {

using Type = DailyTaskItem::TaskType;
using State = DailyTaskItem::TaskState;

// Wires the panel and its rows in code, setting the references and goals that the tests rely on.
class TasksTest : public DailyFixture {
 protected:
  TasksTest() {
    auto* go = engine::GameObject::Create("DailyTaskPanel");
    panel = go->AddComponent<DailyTaskPanel>();
    panel->_canvas = go->AddComponent<engine::Canvas>();
    // The canvas starts disabled, so each test decides when the panel opens.
    panel->_canvas->SetEnabled(false);
    panel->dailyTaskTime =
        engine::GameObject::Create("dailyTaskTime", &go->transform())->AddComponent<engine::PackageText>();
    panel->point = engine::GameObject::Create("point", &go->transform());
    // A goal of 0 makes the RATE row claimable from the start, which is why the tables below
    // expect 'd' as the third letter even with no progress.
    for (auto [type, goal] : {std::pair{Type::PASS_LEVEL, 3}, {Type::SLICE, 5}, {Type::RATE, 0}}) {
      auto* row = engine::GameObject::Create(DailyTaskItem::TypeName(type), &go->transform());
      auto* item = row->AddComponent<DailyTaskItem>();
      item->_taskType = type;
      item->endValue = goal;
      item->mainScoreValue = mainScore;
      item->_panel = panel;
      item->descTask =
          engine::GameObject::Create("descTask", &row->transform())->AddComponent<engine::PackageText>();
      item->barTask =
          engine::GameObject::Create("barTask", &row->transform())->AddComponent<engine::PackageText>();
      item->rewardCoinTask = engine::GameObject::Create("rewardCoinTask", &row->transform())
                                 ->AddComponent<engine::PackageText>();
      item->barTaskImage =
          engine::GameObject::Create("barTaskImage", &row->transform())->AddComponent<engine::Image>();
      item->btnDrwa = engine::GameObject::Create("btnDrwa", &row->transform());
      item->btnRv = engine::GameObject::Create("btnRv", &row->transform());
      item->finish = engine::GameObject::Create("finish", &row->transform());
      // The order is fixed: rows[0] is PASS_LEVEL, rows[1] is SLICE and rows[2] is RATE. The
      // letters from Buttons() follow it.
      rows.push_back(item);
      panel->_taskItems.push_back(item);
    }
  }
  // "d" claim button, "v" video button, "f" finished mark, "-" none, one letter per row.
  std::string Buttons() {
    // The checks run in order, so a row with more than one active object reports just the first:
    // claim, then video, then finished.
    std::string s;
    for (DailyTaskItem* r : rows)
      s += r->btnDrwa->activeSelf()  ? 'd'
           : r->btnRv->activeSelf()  ? 'v'
           : r->finish->activeSelf() ? 'f'
                                     : '-';
    return s;
  }
  DailyTaskPanel* panel = nullptr;
  std::vector<DailyTaskItem*> rows;
};

// Counters are clamped to 0..goal for display: 7 levels of 3 read "3/3" and -4 reads "0/3". An
// unfinished row offers the video button only while a video is ready, otherwise no button at all.
// The dot stays on in each case because the RATE row can be claimed.
TEST_F(TasksTest, RowsShowTheirCountersGoalsAndButtons) {
  struct Case {
    const char* name;
    int levels, slices;
    bool videoReady;
    const char* buttons;
    const char* levelBar;
    const char* sliceBar;
    bool dot;
  } cases[] = {
      {"fresh", 0, 0, true, "vvd", "0/3", "0/5", true},
      {"video not ready", 1, 2, false, "--d", "1/3", "2/5", true},
      {"three levels", 3, 2, true, "dvd", "3/3", "2/5", true},
      {"over the goal", 7, 9, true, "ddd", "3/3", "5/5", true},
      {"negative counter", -4, 0, true, "vvd", "0/3", "0/5", true},
  };
  Frames();  // the panel's own first refresh
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetInt("Task_Type_PASS_LEVEL", c.levels);
    engine::PlayerPrefs::SetInt("Task_Type_SLICE", c.slices);
    sim().SetReady(DailyTaskItem::kVideoPlacement, c.videoReady);
    panel->OnOpenPanel();
    EXPECT_EQ(Buttons(), c.buttons) << c.name;
    EXPECT_EQ(rows[0]->barTask->text(), c.levelBar) << c.name;
    EXPECT_EQ(rows[1]->barTask->text(), c.sliceBar) << c.name;
    EXPECT_EQ(panel->point->activeSelf(), c.dot) << c.name;
    panel->ClosePanel();
  }
  EXPECT_EQ(rows[0]->descTask->text(), "通过3个关卡");
  EXPECT_EQ(rows[1]->descTask->text(), "切开5个物体");
  EXPECT_EQ(rows[2]->descTask->text(), "结局奖励翻倍达到0倍");
  EXPECT_EQ(rows[0]->rewardCoinTask->text(), "+200");
}

// Follows one set of claims through a day: two direct claims, one video claim, a reopening, and
// the reset after midnight.
TEST_F(TasksTest, ClaimPaysTwoHundredOnceAndMidnightClearsEverything) {
  Frames();
  engine::PlayerPrefs::SetInt("Task_Type_PASS_LEVEL", 3);
  panel->OnOpenPanel();
  ASSERT_EQ(rows[0]->GetTaskState(), State::COMPlETE);
  rows[0]->GetTaskReward();
  // The second call finds the row already claimed and adds nothing, so 400 is 200 from rows[0]
  // plus 200 from rows[2].
  rows[0]->GetTaskReward();
  rows[2]->GetTaskReward();
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Buttons(), "fvf");
  // The SLICE row still offers a video, but that alone does not light the dot; it needs a
  // claimable reward.
  EXPECT_FALSE(panel->point->activeSelf());
  EXPECT_EQ(rows[0]->barTask->text(), "3/3");

  // A video closes an unfinished task with its reward; a late second result pays nothing.
  sim().SetLatency(1);
  rows[1]->OpenAdReward();
  rows[1]->OpenAdReward();
  rt.Run(2);
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(rows[1]->GetTaskState(), State::END);

  // Reopening the same day keeps every claim.
  panel->ClosePanel();
  panel->OnOpenPanel();
  EXPECT_EQ(Buttons(), "fff");
  EXPECT_EQ(Coins(), 600);

  SetClock("2026-12-23T23:59:30");
  panel->ClosePanel();
  panel->OnOpenPanel();
  // The countdown aims at 23:59:59 and not at 00:00:00, hence 29 seconds from 23:59:30.
  EXPECT_EQ(panel->dailyTaskTime->text(), "剩余时间  00:00:29");
  EXPECT_FALSE(panel->newDay());
  // 23:59:30 plus 31 seconds is 00:00:01 on the next day, just past the change of date.
  engine::WallClock::Advance(31);
  panel->ClosePanel();
  panel->OnOpenPanel();
  EXPECT_TRUE(panel->newDay());
  // The reset clears both the counters and the claim states, so the first two rows offer videos
  // again and the zero-goal row is claimable once more.
  EXPECT_EQ(Buttons(), "vvd");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task_Type_PASS_LEVEL"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task_State_PASS_LEVEL"), 0);
  // The stored value is the start of the new day, not the moment at which the panel was opened.
  EXPECT_EQ(engine::PlayerPrefs::GetString(DailyTaskPanel::kLastTimeKey), "12/24/2026 00:00:00");
}

// An unreadable reset time must not count as a new day, or the claimed row would pay again.
// Opening the panel writes today's date back, and the second claim leaves the coins at 200.
TEST_F(TasksTest, DamagedResetTimeKeepsTodaysClaims) {
  Frames();
  engine::PlayerPrefs::SetInt("Task_Type_PASS_LEVEL", 3);
  panel->OnOpenPanel();
  rows[0]->GetTaskReward();
  engine::PlayerPrefs::SetString(DailyTaskPanel::kLastTimeKey, "??");
  panel->OnOpenPanel();
  rows[0]->GetTaskReward();
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(engine::PlayerPrefs::GetString(DailyTaskPanel::kLastTimeKey), "12/23/2026 00:00:00");
}

TEST_F(TasksTest, MultiplierTaskKeepsTheDaysHighestSlab) {
  Frames();
  // Replaces the fixture's zero goal so that the bar can show progress.
  rows[2]->endValue = 5;
  struct Hit {
    int slab;
    // The last hit is lower than the one before it: 2 after 5 leaves the bar at "5/5", which shows
    // that the counter keeps a maximum and is neither a sum nor the latest value.
    const char* bar;
  } hits[] = {{3, "3/5"}, {5, "5/5"}, {2, "5/5"}};
  for (const Hit& h : hits) {
    auto* slab = engine::GameObject::Create("Slab")->AddComponent<SlabHandler>();
    slab->myScore = h.slab;
    slab->SlabHit();
    panel->OnOpenPanel();
    EXPECT_EQ(rows[2]->barTask->text(), h.bar) << h.slab;
    panel->ClosePanel();
  }
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Task_Type_RATE"), 5);
}

// Each channel gets one interstitial per visit to the panel; the channel decides whether it comes
// on opening or on closing.
TEST_F(TasksTest, InterstitialOnOpeningForOppoOnClosingElsewhere) {
  struct Case {
    const char* channel;
    int onOpen, onClose;
  } cases[] = {{"oppo", 1, 0}, {"opposd", 1, 0}, {"vivo", 0, 1}, {"default", 0, 1}};
  Frames();
  for (const Case& c : cases) {
    GlobalDate::channel = c.channel;
    // Clearing the journal makes the counts below belong to this channel alone.
    sim().journal().Clear();
    panel->OnOpenPanel();
    EXPECT_EQ(sim().journal().Calls("open").size(), static_cast<size_t>(c.onOpen)) << c.channel;
    // The counter is 1 while the panel is open and must be back at 0 after closing, so that opens
    // and closes balance.
    EXPECT_EQ(ads->closePushPanel, 1) << c.channel;
    panel->ClosePanel();
    // The journal is not cleared between opening and closing, so this is the total of both steps.
    EXPECT_EQ(sim().journal().Calls("open").size(), static_cast<size_t>(c.onOpen + c.onClose)) << c.channel;
    for (const auto& e : sim().journal().Calls("open")) EXPECT_EQ(e.value("placement", ""), "game_in");
    EXPECT_EQ(ads->closePushPanel, 0) << c.channel;
    Frames();
  }
}

// Works without the fixture, so it sets the wall clock itself and hands it back to the system
// clock at the end. Each text is the time left until 23:59:59: from 12:34:56 that is 11:25:03.
TEST(DailyClockText, CountdownToMidnight) {
  struct Case {
    const char* now;
    int milliseconds;
    const char* text;
  } cases[] = {{"2026-12-23T23:59:30", 0, "剩余时间  00:00:29"},
               {"2026-12-23T23:59:30", 400, "剩余时间  00:00:28"},  // fractions of a second dropped
               {"2026-12-23T00:00:00", 0, "剩余时间  23:59:59"},
               {"2026-12-23T12:34:56", 0, "剩余时间  11:25:03"},
               {"2026-12-23T23:59:59", 0, "剩余时间  00:00:00"}};
  for (const Case& c : cases) {
    engine::DateTime t;
    ASSERT_TRUE(engine::DateTime::TryParse(c.now, t));
    engine::WallClock::Set(t.AddMilliseconds(c.milliseconds));
    EXPECT_EQ(DailyClock::CountdownText(), c.text) << c.now;
  }
  engine::WallClock::UseSystemClock();
}

}  // namespace
