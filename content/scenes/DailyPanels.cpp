// The daily panels over the menu: the sign-in calendar, the daily tasks, the offline
// reward and the challenge entry, opened by the menu's buttons, and the challenge run's
// timer banner. Each panel sits on its own canvas above the menu and the shop (so a knife
// received shows over the shop it opens) and below the ad layer. Built after the shop,
// whose catalogue the sign-in knife days draw from.
#include "content/Wiring.h"
#include "content/scenes/DailyUi.h"
#include "content/scenes/Scenes.h"
#include "content/shop/KnifeCatalogue.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/ChallengeModeTitle.h"
#include "game/daily/ChallengePanel.h"
#include "game/daily/DailyTaskItem.h"
#include "game/daily/DailyTaskPanel.h"
#include "game/daily/OffLinePanel.h"
#include "game/daily/ShopDataKnifeShop.h"
#include "game/daily/SignItem.h"
#include "game/daily/SignPanel.h"
#include "game/data/DataCenter.h"
#include "game/data/RestartScriptableObject.h"
#include "game/knife/CheckPointRestart.h"
#include "game/knife/KnifeCollisionChecker.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/ShopData.h"

namespace content::scenes {

namespace {

using namespace content::ui;
using daily::Colors;

// Finds a menu button by its object's name. The result is null when no such object is found or it
// has no Button; the builders take that null as their entry and leave the wiring out, so a menu
// button renamed elsewhere stops opening its panel.
engine::Button* MenuButtonNamed(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<engine::Button>() : nullptr;
}

// The sign-in tiles pay knives of the shop's first page, the ones otherwise bought with coins.
constexpr int kSignKnifePage = 0;
// Indexed by day - 1, so day 1 pays 100 coins and day 3 pays 300. The loop in BuildSignPanel
// counts to 3 and nothing checks the index, so a longer calendar needs more entries here first.
constexpr int kSignCoins[] = {100, 200, 300};

// Builds one day's tile and hands its parts to a SignItem. Coin and knife take the same spot in
// the middle of the tile: the coin starts shown, the knife hidden, and the item holds both
// objects. Days count from 1.
SignItem* BuildSignTile(engine::Transform* row, int day, SignKnifeShop* shop) {
  // Day 1 lands at 0.2 of the row, day 2 at 0.5 and day 3 at 0.8. On the 900 wide row that is a
  // step of 270 for tiles 250 wide, which leaves 20 between neighbours. A fourth day would land at
  // 1.1, past the row's end.
  const float x = 0.2f + 0.3f * static_cast<float>(day - 1);
  engine::Image* tile =
      MakeImage("SignItem" + std::to_string(day), row, {x, 0.5f}, {250, 340}, Colors::Cream(), 32);
  auto* item = tile->gameObject().AddComponent<SignItem>();
  item->day = day;
  item->coinReward = kSignCoins[day - 1];
  item->mainScoreValue = Int("MainScore");
  item->shop = shop;
  daily::Label("SignDay", &tile->transform(), "第" + std::to_string(day) + "天", 44, Palette::Ink(),
               {0.5f, 0.86f}, {230, 70});
  engine::Image* coin =
      MakeImage("coinObj", &tile->transform(), {0.5f, 0.5f}, {130, 130}, Colors::Gold(), 65);
  daily::Label("SignCoins", &coin->transform(), "+" + std::to_string(item->coinReward), 40, Palette::Ink());
  item->coinObj = &coin->gameObject();
  // A transparent holder: with alpha 0 it draws nothing itself, but blade, handle and caption are
  // its children, so switching this one object shows or hides the whole knife.
  engine::Image* knife = MakeImage("kniveObj", &tile->transform(), {0.5f, 0.5f}, {200, 150}, {1, 1, 1, 0}, 0);
  item->kniveObj = &knife->gameObject();
  // A small knife: a steel blade over a handle in the knife's colour.
  MakeImage("kniveBlade", &knife->transform(), {0.5f, 0.72f}, {42, 96}, {0.86f, 0.89f, 0.93f, 1}, 20)
      ->SetRaycastTarget(false);
  item->kniveIcon = MakeImage("kniveIcon", &knife->transform(), {0.5f, 0.3f}, {34, 54}, Colors::Sky(), 10);
  item->kniveIcon->SetRaycastTarget(false);
  daily::Label("SignKnifeText", &knife->transform(), day == 3 ? "小刀+金币" : "小刀", 34, Palette::Ink(),
               {0.5f, -0.12f}, {230, 50});
  knife->gameObject().SetActive(false);
  engine::Image* select =
      MakeImage("selectSign", &tile->transform(), {0.5f, 0.5f}, {270, 360}, {1, 0.55f, 0.18f, 0.35f}, 36);
  select->SetRaycastTarget(false);
  select->gameObject().SetActive(false);
  item->selectSign = &select->gameObject();
  engine::Image* claimed =
      MakeImage("claim", &tile->transform(), {0.5f, 0.5f}, {}, {0.2f, 0.72f, 0.36f, 0.8f}, 32);
  daily::Label("SignClaimed", &claimed->transform(), "已领取", 48, engine::Color::white());
  claimed->gameObject().SetActive(false);
  item->claim = &claimed->gameObject();
  return item;
}

// Two cards share this canvas, the calendar and the received-knife panel. They are siblings, so
// hiding the calendar leaves the other as it was. SignPanel sits on the calendar's shade, the
// parent of the card that Card returns, so switching that object takes shade, card and contents
// together.
void BuildSignPanel(engine::Button* entry) {
  engine::Canvas* canvas = MakeCanvas("SignCanvas", 44);
  engine::Image* card = daily::Card("SignPanel", &canvas->transform(), {960, 1100}, "每日签到");
  engine::GameObject& panelObject = card->transform().parent()->gameObject();
  auto* panel = panelObject.AddComponent<SignPanel>();

  auto* knives = panelObject.AddComponent<ShopDataKnifeShop>();
  // The shop data is looked up once, here, with inactive objects included, so a closed shop is
  // still found. The shop has to be built by now.
  knives->shopData = engine::FindObjectOfType<ShopUI::ShopData>(true);
  knives->items = Db().Get<ShopUI::PageScriptableObject>(shop::PageAssetName(kSignKnifePage).c_str());
  // The data centre is looked up at the moment of saving rather than kept, so no pointer to it can
  // go stale. With none in the scene the save does nothing.
  knives->save = [] {
    if (auto* dc = engine::FindObjectOfType<DataSystem::DataCenter>()) dc->SaveUsingSaveDataHolder();
  };

  daily::Label("SignHint", &card->transform(), "每满24小时可领取一次，三天一轮", 38, Colors::Grey(),
               {0.5f, 0.8f}, {860, 70});
  engine::RectTransform* row = MakeRect("SignRow", &card->transform(), {0.5f, 0.55f}, {900, 380});
  for (int day = 1; day <= 3; ++day)
    panel->signItems.push_back(BuildSignTile(&row->transform(), day, knives));
  panel->doubleButton = daily::Button("doubleButton", &card->transform(), "双倍领取", {0.5f, 0.25f},
                                      {560, 150}, Palette::Primary());
  engine::Image* badge =
      MakeImage("doubleVideo", &panel->doubleButton->transform(), {0.88f, 0.5f}, {80, 56}, Colors::Red(), 18);
  badge->SetRaycastTarget(false);
  daily::Label("doubleVideoText", &badge->transform(), "视频", 28, engine::Color::white());
  // The tip's box overlaps the double button's: on the 1100 high card their centres are 55 apart,
  // less than half their heights together (120). Showing both at once would draw one over the
  // other.
  panel->signedTip = &daily::Label("signedTip", &card->transform(), "今日已签到，明天再来", 48,
                                   Colors::Grey(), {0.5f, 0.2f}, {800, 90})
                          ->gameObject();
  panel->normalButton =
      daily::Button("normalButton", &card->transform(), "直接领取", {0.5f, 0.1f}, {420, 110}, Colors::Grey());
  daily::Button("btnCloseSign", &card->transform(), "X", {1, 1}, {110, 110}, Colors::Grey(), {-40, -40})
      ->onClick.AddPersistent(panel, &SignPanel::CloseSignPanel);

  // The received knife, shown over the calendar after a knife day is claimed.
  engine::Image* got = daily::Card("getPanel", &canvas->transform(), {760, 760}, "获得新小刀");
  panel->getIcon = MakeImage("getIcon", &got->transform(), {0.5f, 0.55f}, {120, 320}, Colors::Sky(), 30);
  engine::GameObject* getPanel =
      got->transform().parent() ? &got->transform().parent()->gameObject() : nullptr;
  panel->getPanel = getPanel;
  engine::Button* ok =
      daily::Button("btnGetOk", &got->transform(), "好的", {0.5f, 0.14f}, {400, 130}, Palette::Primary());
  if (getPanel) ok->onClick.AddPersistent(getPanel, &engine::GameObject::SetActive, false);
  if (getPanel) getPanel->SetActive(false);
  panelObject.SetActive(false);
  if (entry) entry->onClick.AddPersistent(panel, &SignPanel::OpenSignPanel);
}

struct TaskRow {
  DailyTaskItem::TaskType type;
  int goal;
};
constexpr TaskRow kTaskRows[] = {
    {DailyTaskItem::TaskType::PASS_LEVEL, 3},
    {DailyTaskItem::TaskType::SLICE, 30},
    {DailyTaskItem::TaskType::RATE, 5},
};

// Rows step down by 0.19 of the card: index 0 at 0.7, index 1 at 0.51, index 2 at 0.32. On the
// 1100 high card that is 209 a step for rows 200 high. A fourth row would come to 0.13, a fifth to
// -0.06, off the card.
void BuildTaskRow(engine::Transform* card, DailyTaskPanel* panel, const TaskRow& r, int index) {
  engine::Image* row =
      MakeImage(std::string("DailyTaskItem_") + DailyTaskItem::TypeName(r.type), card,
                {0.5f, 0.7f - 0.19f * static_cast<float>(index)}, {880, 200}, Colors::Cream(), 30);
  auto* item = row->gameObject().AddComponent<DailyTaskItem>();
  item->_taskType = r.type;
  item->endValue = r.goal;
  item->mainScoreValue = Int("MainScore");
  item->_panel = panel;
  item->descTask =
      daily::Label("descTask", &row->transform(), "", 40, Palette::Ink(), {0.33f, 0.72f}, {520, 70});
  engine::Image* back =
      MakeImage("barBack", &row->transform(), {0.33f, 0.32f}, {500, 44}, {0, 0, 0, 0.12f}, 22);
  item->barTaskImage = MakeImage("barTaskImage", &back->transform(), {0.5f, 0.5f}, {}, Colors::Green(), 22);
  // Progress shows as the filled share of the image, so the bar itself keeps the size of its back.
  // The fill method has an effect with the Filled type, so both are set.
  item->barTaskImage->SetType(engine::Image::Type::Filled);
  item->barTaskImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
  item->barTask = daily::Label("barTask", &back->transform(), "", 32, Palette::Ink());
  item->rewardCoinTask =
      daily::Label("rewardCoinTask", &row->transform(), "", 40, Palette::Primary(), {0.7f, 0.5f}, {140, 70});
  // The claim button, the video button and the finished marker have the same place and size, so
  // two active at once would overlap. None is switched off here; the item gets all three objects.
  engine::Button* claim =
      daily::Button("btnDrwa", &row->transform(), "领取", {0.88f, 0.5f}, {180, 100}, Colors::Green());
  claim->onClick.AddPersistent(item, &DailyTaskItem::GetTaskReward);
  item->btnDrwa = &claim->gameObject();
  engine::Button* video =
      daily::Button("btnRv", &row->transform(), "看视频", {0.88f, 0.5f}, {180, 100}, Palette::Primary());
  video->onClick.AddPersistent(item, &DailyTaskItem::OpenAdReward);
  item->btnRv = &video->gameObject();
  engine::Image* done = MakeImage("finish", &row->transform(), {0.88f, 0.5f}, {180, 100}, Colors::Grey(), 50);
  daily::Label("finishText", &done->transform(), "已完成", 36, engine::Color::white());
  item->finish = &done->gameObject();
  panel->_taskItems.push_back(item);
}

// The panel is hidden by disabling its canvas, not its object, so DailyTaskPanel, which sits on
// that object, stays active while the panel is closed. The sign-in panel differs: there the object
// itself is switched off.
void BuildTaskPanel(engine::Button* entry) {
  engine::Canvas* canvas = MakeCanvas("DailyTaskPanel", 45);
  auto* panel = canvas->gameObject().AddComponent<DailyTaskPanel>();
  panel->_canvas = canvas;
  engine::Image* card = daily::Card("DailyTaskShade", &canvas->transform(), {960, 1100}, "每日任务");
  panel->dailyTaskTime =
      daily::Label("dailyTaskTime", &card->transform(), "", 40, Colors::Grey(), {0.5f, 0.83f}, {700, 70});
  int index = 0;
  for (const TaskRow& r : kTaskRows) BuildTaskRow(&card->transform(), panel, r, index++);
  daily::Button("btnCloseTask", &card->transform(), "X", {1, 1}, {110, 110}, Colors::Grey(), {-40, -40})
      ->onClick.AddPersistent(panel, &DailyTaskPanel::ClosePanel);
  if (entry) {
    entry->onClick.AddPersistent(panel, &DailyTaskPanel::OnOpenPanel);
    // The dot hangs on the button's top right corner, pulled in by 12 both ways. It takes no
    // raycasts, so a press on it still reaches the button.
    engine::Image* dot =
        MakeImage("point", &entry->transform(), {1, 1}, {40, 40}, Colors::Red(), 20, {-12, -12});
    dot->SetRaycastTarget(false);
    dot->gameObject().SetActive(false);
    panel->point = &dot->gameObject();
  }
  canvas->SetEnabled(false);
}

// Opened by an event rather than a menu button: OnGameOffLine carries an int that goes to
// OpenPanel. The canvas is disabled but its object stays active, and the listener hangs on that
// object.
void BuildOfflinePanel() {
  engine::Canvas* canvas = MakeCanvas("OffLinePanel", 47);
  auto* panel = canvas->gameObject().AddComponent<OffLinePanel>();
  panel->_canvas = canvas;
  panel->mainScore = Int("MainScore");
  engine::Image* card = daily::Card("OffLineShade", &canvas->transform(), {860, 900}, "离线奖励");
  daily::Label("OffLineHint", &card->transform(), "离开期间为你攒下了金币", 40, Colors::Grey(), {0.5f, 0.75f},
               {760, 70});
  engine::Image* coin =
      MakeImage("OffLineCoin", &card->transform(), {0.5f, 0.53f}, {420, 200}, Colors::Gold(), 100);
  panel->rewardText = daily::Label("rewardText", &coin->transform(), "", 96, Palette::Ink());
  engine::Button* rv = daily::Button("rvButton", &card->transform(), "双倍领取", {0.5f, 0.27f}, {560, 150},
                                     Palette::Primary());
  rv->onClick.AddPersistent(panel, &OffLinePanel::RvGetReward);
  panel->rvButton = &rv->gameObject();
  engine::Button* normal =
      daily::Button("normalButton", &card->transform(), "直接领取", {0.5f, 0.1f}, {420, 110}, Colors::Grey());
  normal->onClick.AddPersistent(panel, &OffLinePanel::NormalGetReward);
  panel->normalButton = &normal->gameObject();
  // Both buttons wait for an offer.
  rv->gameObject().SetActive(false);
  normal->gameObject().SetActive(false);
  Listen(&canvas->gameObject(), "OnGameOffLine")->OnRaiseInt.AddPersistent(panel, &OffLinePanel::OpenPanel);
  canvas->SetEnabled(false);
}

// ChallengePanel sits on the canvas object, while its panel field points to the card's shade.
// Hiding the shade leaves the component and its OnGameInitialized listener on an active object, so
// the menu entry can still be updated while the panel is closed.
void BuildChallengePanel(engine::Button* entry) {
  engine::Canvas* canvas = MakeCanvas("ChallengeCanvas", 46);
  auto* challenge = canvas->gameObject().AddComponent<ChallengePanel>();
  engine::Image* card = daily::Card("ChallengePanel", &canvas->transform(), {900, 1000}, "限时挑战");
  challenge->panel = &card->transform().parent()->gameObject();
  challenge->RestartScene = Db().Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  // The seconds and the points are written into the text, not read from a value, so a change to
  // the challenge's rule has to be repeated here by hand.
  daily::Label("ChallengeRule", &card->transform(), "31秒内得到200分即挑战成功", 42, Palette::Ink(),
               {0.5f, 0.68f}, {780, 80});
  challenge->time =
      daily::Label("time", &card->transform(), "", 40, Colors::Grey(), {0.5f, 0.56f}, {700, 70});
  challenge->btnStart =
      daily::Button("btnStart", &card->transform(), "免费挑战", {0.5f, 0.3f}, {560, 150}, Palette::Primary());
  challenge->btnAdWatch = daily::Button("btnAdWatch", &card->transform(), "看视频挑战", {0.5f, 0.3f},
                                        {560, 150}, Colors::Green());
  daily::Button("btnCloseChallenge", &card->transform(), "X", {1, 1}, {110, 110}, Colors::Grey(), {-40, -40})
      ->onClick.AddPersistent(challenge, &ChallengePanel::ClosePanel);
  if (entry) {
    challenge->challengeButton = &entry->gameObject();
    entry->onClick.AddPersistent(challenge, &ChallengePanel::OpenChallengePanel);
  }
  challenge->panel->SetActive(false);
  Listen(&canvas->gameObject(), "OnGameInitialized")
      ->OnRaiseEmpty.AddPersistent(challenge, &ChallengePanel::ShowChallengeButton);
}

// The canvas has order 17 against 44 to 47 for the panels, so an open panel covers the banner. The
// canvas object stays active and just the banner is hidden, so the game events still reach the
// title.
void BuildChallengeTitle(engine::GameObject* knife) {
  engine::Canvas* canvas = MakeCanvas("ChallengeModeTitle", 17);
  auto* title = canvas->gameObject().AddComponent<ChallengeModeTitle>();
  engine::Image* banner = MakeImage("titlePanel", &canvas->transform(), {0.5f, 0.86f}, {820, 220},
                                    {0.16f, 0.18f, 0.26f, 0.8f}, 40);
  banner->SetRaycastTarget(false);
  title->titlePanel = &banner->gameObject();
  title->timeTxt =
      daily::Label("timeTxt", &banner->transform(), "", 76, Colors::Gold(), {0.5f, 0.68f}, {760, 110});
  title->targetTxt = daily::Label("targetTxt", &banner->transform(), "", 48, engine::Color::white(),
                                  {0.5f, 0.26f}, {760, 80});
  title->challengeScore = Int("ChallengeScore");
  if (knife) title->knc = knife->GetComponent<KnifeCollisionChecker>();
  banner->gameObject().SetActive(false);

  Listen(&canvas->gameObject(), "OnGameInitialized")
      ->OnRaiseEmpty.AddPersistent(title, &ChallengeModeTitle::Onopen);
  for (const char* ending : {"OnGameFailed", "OnGameSuccess"})
    Listen(&canvas->gameObject(), ending)
        ->OnRaiseEmpty.AddPersistent(title, &ChallengeModeTitle::PauseChallenge);
  // The callback is stored in another object that may outlive the title, so it holds a Ref and
  // does nothing once the title is gone. CheckPointRestart must exist by now, or no callback is
  // set.
  engine::Ref<ChallengeModeTitle> ref(title);
  if (auto* restart = engine::FindObjectOfType<CheckPointRestart>())
    restart->AddChallengeTime = [ref] {
      if (ref) ref->AddChallengeTime();
    };
}

}  // namespace

// The menu, the shop and the restart object must exist first: the builders look them up as they
// run and do not try again. The scope is held until the function returns, so it spans all the
// builders. Canvas orders run sign-in 44, tasks 45, challenge 46, offline 47, which puts the
// offline reward on top when several are open.
void BuildDailyPanels(engine::GameObject* knife) {
  engine::Runtime::BuildScope scope;
  BuildSignPanel(MenuButtonNamed("btnSign"));
  BuildTaskPanel(MenuButtonNamed("btnTask"));
  BuildOfflinePanel();
  BuildChallengePanel(MenuButtonNamed("btnChallenge"));
  BuildChallengeTitle(knife);
  if (engine::GameObject* pre = engine::GameObject::Find("PreStartCanvas"))
    BuildRedPacketEntry(&pre->transform());
}

}  // namespace content::scenes
