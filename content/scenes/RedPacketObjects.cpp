// The red-packet feature's two resources (the overlay with the packet and cash-out windows,
// and the floating tip), the menu's cash-out entry button, and the hooks the ad layer calls.
#include "content/Wiring.h"
#include "content/scenes/DailyUi.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/CheckAddAvailability.h"
#include "game/ads/NativeAdManger.h"
#include "game/redpacket/ButtonTixian.h"
#include "game/redpacket/FingerClick.h"
#include "game/redpacket/HongbaoCtrl.h"
#include "game/redpacket/HongbaoFloatTips.h"
#include "game/redpacket/HongbaoUIs.h"
#include "game/redpacket/HongbaoWin.h"
#include "game/redpacket/Test.h"
#include "game/redpacket/TixianWin.h"

namespace content::scenes {

namespace {

using namespace content::ui;
using daily::Colors;
namespace hb = HongbaoStarter;

hb::HongbaoWin* BuildHongbaoWin(engine::Transform* root) {
  engine::Image* card =
      daily::Card("HongbaoWin", root, {820, 1080}, "恭喜获得新人红包", Colors::Red(), Colors::Gold());
  // The window component goes on the card's parent, not on the card that daily::Card returns, so
  // it sits above everything drawn inside the card.
  auto* win = card->transform().parent()->gameObject().AddComponent<hb::HongbaoWin>();
  daily::Label("HongbaoHint", &card->transform(), "新人专享现金红包", 48, Colors::Cream(), {0.5f, 0.74f},
               {700, 90});
  engine::Image* coin =
      MakeImage("HongbaoCoin", &card->transform(), {0.5f, 0.52f}, {560, 260}, Colors::Gold(), 130);
  // Empty at build time; the window is given the pointer because the amount is only known later.
  win->txtAmount =
      daily::Label("txtAmount", &coin->transform(), "", 120, Colors::Red(), {0.5f, 0.5f}, {520, 200});
  engine::Button* claim =
      daily::Button("btnClaim", &card->transform(), "开心收下", {0.5f, 0.16f}, {560, 160}, Colors::Gold());
  // Red to stand out on the gold button. The label is looked up as a child because daily::Button
  // returns just the button.
  if (auto* label = claim->GetComponentInChildren<engine::PackageText>()) label->SetColor(Colors::Red());
  claim->onClick.AddPersistent(win, &hb::HongbaoWin::OnClick_ButtonClaim);

  // A finger tapping at the claim button.
  engine::Image* finger =
      MakeImage("fingerPoint", &card->transform(), {0.5f, 0.5f}, {90, 90}, engine::Color::white(), 45);
  // The finger lies over the claim button and would swallow the tap it invites, so neither it nor
  // its tip takes pointer hits.
  finger->SetRaycastTarget(false);
  MakeImage("fingerTip", &finger->transform(), {0.5f, 0.5f}, {46, 46}, Colors::Gold(), 23)
      ->SetRaycastTarget(false);
  auto* hint = finger->gameObject().AddComponent<hb::FingerClick>();
  hint->fingerPoint = &engine::RectTransform::Of(finger->gameObject());
  // Measured from the card's centre. The button's anchor at 0.16 of 1080 lies at (0.16 - 0.5) *
  // 1080 = -367, so with a height of 160 it spans about -447 to -287. Both points, at -430 and
  // -390, fall on its lower right part. Moving the button or resizing the card means working these
  // out again.
  hint->point0 = {230, -430};
  hint->point1 = {190, -390};
  hint->scale1 = {0.8f, 0.8f};
  return win;
}

hb::TixianWin* BuildTixianWin(engine::Transform* root) {
  engine::Image* card = daily::Card("TixianWin", root, {900, 1300}, "我的红包");
  // On the card's parent, as in BuildHongbaoWin.
  auto* win = card->transform().parent()->gameObject().AddComponent<hb::TixianWin>();
  daily::Label("TixianBalanceLabel", &card->transform(), "当前余额", 44, Palette::Ink(), {0.5f, 0.8f},
               {700, 80});
  win->txtAmount =
      daily::Label("txtAmount", &card->transform(), "", 120, Colors::Red(), {0.5f, 0.71f}, {760, 160});
  win->txtUserId =
      daily::Label("txtUserId", &card->transform(), "", 36, Colors::Grey(), {0.5f, 0.62f}, {760, 70});

  engine::Image* option =
      MakeImage("btnJine", &card->transform(), {0.5f, 0.48f}, {300, 150}, Colors::Cream(), 28);
  // The option is both the surface to tap and the toggle's target graphic, while the check is the
  // graphic that shows the chosen state.
  auto* toggle = option->gameObject().AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(option);
  // Only 0.18 opaque, so the cream option still shows through when chosen. It takes no pointer
  // hits, since it covers the option that has to receive the tap.
  engine::Image* check =
      MakeImage("JineCheck", &option->transform(), {0.5f, 0.5f}, {}, {0.9f, 0.22f, 0.2f, 0.18f}, 28);
  check->SetRaycastTarget(false);
  toggle->SetGraphic(check);
  win->btnJine = toggle;
  // Added after the check, so the amount is drawn over the tint and not under it.
  win->txtTixianJine =
      daily::Label("txtTixianJine", &option->transform(), "", 64, Colors::Red(), {0.5f, 0.5f}, {280, 120});
  win->txtDesc =
      daily::Label("txtDesc", &card->transform(), "", 40, Palette::Ink(), {0.5f, 0.37f}, {760, 80});

  daily::Button("btnTixian", &card->transform(), "立即提现", {0.5f, 0.24f}, {560, 150}, Colors::Red())
      ->onClick.AddPersistent(win, &hb::TixianWin::OnClick_ButtonTixian);
  daily::Button("btnSugg", &card->transform(), "意见反馈", {0.28f, 0.09f}, {300, 100}, Colors::Grey())
      ->onClick.AddPersistent(win, &hb::TixianWin::OnClick_ButtonSugg);
  daily::Button("btnDesc", &card->transform(), "提现说明", {0.72f, 0.09f}, {300, 100}, Colors::Grey())
      ->onClick.AddPersistent(win, &hb::TixianWin::OnClick_ButtonDesc);
  // Anchored to the card's top right corner; the negative offset pulls it 40 units inwards on both
  // axes.
  daily::Button("btnTixianClose", &card->transform(), "X", {1, 1}, {110, 110}, Colors::Grey(), {-40, -40})
      ->onClick.AddPersistent(win, &hb::TixianWin::OnClick_ButtonClose);
  return win;
}

// Builds the whole overlay in one go and returns its root, as RegisterPrefab needs. A further
// window has to be built under this canvas and added to uis too, or the overlay has no pointer to
// it.
engine::GameObject* BuildOverlay() {
  engine::Canvas* canvas = MakeCanvas("HongbaoStarterCanvas", hb::HongbaoUIs::kMinOrder);
  auto* overlay = canvas->gameObject().AddComponent<hb::HongbaoUIs>();
  overlay->uis.emplace_back(BuildHongbaoWin(&canvas->transform()));
  overlay->uis.emplace_back(BuildTixianWin(&canvas->transform()));
  return &canvas->gameObject();
}

// Uses two canvases under one root, so the dark back and the message each have a CanvasGroup and
// can be faded apart.
engine::GameObject* BuildFloatTip() {
  auto* root = engine::GameObject::Create("HongbaoStarterFloatTipCanvas");
  engine::RectTransform::Of(*root).Stretch();
  auto* tips = root->AddComponent<hb::HongbaoFloatTips>();
  engine::Canvas* mask = MakeCanvas("mask", 1001, &root->transform());
  tips->mask = mask;
  tips->canvasGroupMask = mask->gameObject().AddComponent<engine::CanvasGroup>();
  engine::Image* back =
      MakeImage("maskBack", &mask->transform(), {0.5f, 0.55f}, {760, 130}, {0.1f, 0.1f, 0.12f, 0.85f}, 65);
  // The tip floats over a running screen, so its back must not block taps on what lies below.
  back->SetRaycastTarget(false);
  // One order above the mask's 1001, which keeps the message in front of its back. Both use the
  // anchor (0.5, 0.55), and the 720 wide text leaves 20 units on each side of the 760 wide back.
  engine::Canvas* text = MakeCanvas("tip", 1002, &root->transform());
  tips->canvas = text;
  tips->canvasGroup = text->gameObject().AddComponent<engine::CanvasGroup>();
  tips->txtMsg =
      daily::Label("txtMsg", &text->transform(), "", 48, engine::Color::white(), {0.5f, 0.55f}, {720, 120});
  return root;
}

// The feature's demo buttons, shown only while the debug panel is in use.
void BuildRedPacketDemo() {
  engine::Canvas* canvas = MakeCanvas("HongbaoTestCanvas", 50);
  auto* row = engine::GameObject::Create("HongbaoTest", &canvas->transform());
  engine::RectTransform::Of(*row).Stretch();
  auto* demo = row->AddComponent<hb::Test>();
  // One row per button: object name, caption and the method it calls on the demo component, so a
  // new button needs only a new row.
  const struct {
    const char* name;
    const char* text;
    void (hb::Test::*call)();
  } buttons[] = {{"btnTestReset", "重置", &hb::Test::OnClickButtonReset},
                 {"btnTestCheck", "红包", &hb::Test::OnClickButtonCheck},
                 {"btnTestTixian", "提现", &hb::Test::OnClickButtonTixian},
                 {"btnTestTip", "提示", &hb::Test::OnClickButtonTip}};
  // Four buttons land at 0.2, 0.4, 0.6 and 0.8 of the width. A fifth would be centred on the right
  // edge at 1.0, so the step would have to shrink.
  float x = 0.2f;
  for (const auto& b : buttons) {
    daily::Button(b.name, &row->transform(), b.text, {x, 0.04f}, {200, 90}, Colors::Grey())
        ->onClick.AddPersistent(demo, b.call);
    x += 0.2f;
  }
  auto* debug = Bool("UseDebugPannel");
  // Sets the first state by hand, because the subscription below reports later changes. Without
  // the value asset the row stays hidden for good.
  row->SetActive(debug && debug->MyValue());
  if (!debug) return;
  engine::Ref<engine::GameObject> rowRef(row);
  // The canvas owns the subscription, not the row, which the callback itself switches on and off.
  canvas->Own(debug->MyValueChanged.Subscribe([rowRef](bool on) {
    if (rowRef) rowRef->SetActive(on);
  }));
}

}  // namespace

void RegisterRedPacketPrefabs() {
  // The paths come from the classes themselves, so the code that loads the resource and this
  // registration cannot drift apart.
  engine::Resources::Instance().RegisterPrefab(hb::HongbaoUIs::kResource, BuildOverlay);
  engine::Resources::Instance().RegisterPrefab(hb::HongbaoFloatTips::kResource, BuildFloatTip);
}

// Both hooks are assigned on the class and capture nothing from the scene, so building the menu
// again just replaces them with equal ones.
void BuildRedPacketEntry(engine::Transform* menu) {
  // The ad layer's hooks: the menu arrival on "opposd" runs the packet check, and the back
  // key waits while a window of the overlay shows (without building the overlay to ask).
  CheckAddAvailability::checkShowHongbao = [] { hb::HongbaoCtrl::CheckShowHongbao(nullptr); };
  // A null overlay means it was never built, so no window can be showing and the answer is false.
  NativeAdManger::isHongbaoWindowShowing = [] {
    const hb::HongbaoUIs* overlay = hb::HongbaoUIs::existing();
    return overlay && overlay->isShowingAny();
  };
  // Anchored to the left edge: 125 is 30 more than half the width of 190, which leaves a gap of 30
  // units.
  engine::Button* entry =
      daily::Button("ButtonTixian", menu, "提现", {0, 0.73f}, {190, 110}, Colors::Red(), {125, 0});
  entry->gameObject().AddComponent<hb::ButtonTixian>();
  BuildRedPacketDemo();
}

}  // namespace content::scenes
