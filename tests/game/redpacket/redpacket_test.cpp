/*
 * Checks the red packet feature from its remote switch to the cash-out window. A simulated channel
 * supplies the parameters; once they arrive, the controller either shows the packet window and
 * keeps the caller's callback, or runs the callback at once. Claiming stores the amount and opens
 * the cash-out window, and closing that one finally runs the callback. Much of the state is
 * static, so the fixture resets it before and after each test. Prefabs built in code stand in for
 * the two window resources.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/SdkSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/NativeAdManger.h"
#include "game/data/GlobalDate.h"
#include "game/redpacket/ButtonTixian.h"
#include "game/redpacket/HongbaoCtrl.h"
#include "game/redpacket/HongbaoData.h"
#include "game/redpacket/HongbaoFloatTips.h"
#include "game/redpacket/HongbaoUIs.h"
#include "game/redpacket/HongbaoWin.h"
#include "game/redpacket/PlatformUtil.h"
#include "game/redpacket/TixianWin.h"

using namespace HongbaoStarter;

namespace {

// The object name matters: TextOf finds a text by the name of the object that holds it.
engine::PackageText* Text(const char* name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::PackageText>();
}

// The two resources, reduced to the fields the windows write.
void RegisterResources() {
  engine::Resources::Instance().RegisterPrefab(HongbaoUIs::kResource, [] {
    auto* root = engine::GameObject::Create("HongbaoStarterCanvas");
    // Starts at the lowest order the overlay may have; the overlay raises itself above other
    // canvases later.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(HongbaoUIs::kMinOrder);
    auto* overlay = root->AddComponent<HongbaoUIs>();
    auto* win = engine::GameObject::Create("HongbaoWin", &root->transform())->AddComponent<HongbaoWin>();
    win->txtAmount = Text("txtAmount", &win->transform());
    auto* tixian = engine::GameObject::Create("TixianWin", &root->transform())->AddComponent<TixianWin>();
    tixian->txtAmount = Text("txtAmount", &tixian->transform());
    tixian->txtUserId = Text("txtUserId", &tixian->transform());
    tixian->txtTixianJine = Text("txtTixianJine", &tixian->transform());
    tixian->txtDesc = Text("txtDesc", &tixian->transform());
    tixian->btnJine =
        engine::GameObject::Create("btnJine", &tixian->transform())->AddComponent<engine::Toggle>();
    // The overlay finds its windows through this list, so First and isShowing can answer only for
    // windows entered here.
    overlay->uis = {win, tixian};
    return root;
  });
  engine::Resources::Instance().RegisterPrefab(HongbaoFloatTips::kResource, [] {
    auto* root = engine::GameObject::Create("HongbaoStarterFloatTipCanvas");
    auto* tips = root->AddComponent<HongbaoFloatTips>();
    auto* mask = engine::GameObject::Create("mask", &root->transform());
    tips->mask = mask->AddComponent<engine::Canvas>();
    tips->canvasGroupMask = mask->AddComponent<engine::CanvasGroup>();
    auto* text = engine::GameObject::Create("tip", &root->transform());
    tips->canvas = text->AddComponent<engine::Canvas>();
    tips->canvasGroup = text->AddComponent<engine::CanvasGroup>();
    tips->txtMsg = Text("txtMsg", &text->transform());
    return root;
  });
}

class RedPacketTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so a runtime already exists for the objects created
  // here. The store is emptied before HongbaoData::Reload because Reload reads from it; the other
  // way round, the record of an earlier test would stay in memory.
  void SetUp() override {
    sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    HongbaoData::Reload();
    HongbaoCtrl::Reset();
    PlatformUtil::Reset();
    RegisterResources();
    engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
    GlobalDate::gameState = GlobalDate::GameState::MENU;
  }
  // Repeats the resets while the runtime still lives, so no saved record, cached parameter or game
  // state reaches a later test.
  void TearDown() override {
    sim().Reset();
    engine::PlayerPrefs::DeleteAll();
    HongbaoData::Reload();
    HongbaoCtrl::Reset();
    PlatformUtil::Reset();
    GlobalDate::gameState = GlobalDate::GameState::NONE;
  }
  static engine::sdk::SdkSimulator& sim() { return engine::sdk::Sdk::Simulator(); }
  void Configure(const nlohmann::json& core) { sim().Configure({{"core", core}}); }
  void Run(float seconds = 0.5f) { rt.Run(seconds); }
  // Also searches inactive children, since a window may be hidden. A missing child gives a
  // question mark, which shows up as a failed comparison instead of a crash.
  static std::string TextOf(HongbaoUI* window, const char* child) {
    for (auto* t : window->GetComponentsInChildren<engine::PackageText>(true))
      if (t->gameObject().name() == child) return t->text();
    return "?";
  }

  // Has to stay declared before `sdk`, which is built on it. Members are destroyed in reverse
  // order, so the runtime outlives the SDK system.
  engine::Runtime rt;
  engine::sdk::SdkSystem sdk{rt};
};

TEST_F(RedPacketTest, SwitchFromTheChannelAnswer) {
  // The parameter is trimmed before it is compared, so a padded 1 switches the feature on and
  // blanks count as 0. The buy user id matters only when the parameters were not delivered; a
  // delivered 0 wins over the id "default".
  struct Case {
    const char* name;
    nlohmann::json core;
    bool enabled;
  } cases[] = {
      {"hbsh 1", {{"params", {{"hbsh", "1"}}}}, true},
      {"hbsh 0", {{"params", {{"hbsh", "0"}}}}, false},
      {"hbsh absent reads 0", {{"params", nlohmann::json::object()}}, false},
      {"hbsh blank reads 0", {{"params", {{"hbsh", "  "}}}}, false},
      {"hbsh padded 1", {{"params", {{"hbsh", " 1 "}}}}, true},
      {"not fetched, buy user default", {{"paramsDelivered", false}, {"buyUserId", "default"}}, true},
      {"not fetched, other buy user", {{"paramsDelivered", false}, {"buyUserId", "u7"}}, false},
      {"fetched ignores the buy user", {{"params", {{"hbsh", "0"}}}, {"buyUserId", "default"}}, false},
  };
  for (const Case& c : cases) {
    // Both the controller's decision and the cached parameters are static; without these resets
    // the first case would answer for all the others.
    HongbaoCtrl::Reset();
    PlatformUtil::Reset();
    Configure(c.core);
    int ran = 0;
    HongbaoCtrl::CheckShowHongbao([&] { ++ran; });
    Run();
    EXPECT_EQ(HongbaoCtrl::isEnable(), c.enabled) << c.name;
    // On: the packet window holds the callback; off: it runs at once.
    EXPECT_EQ(ran, c.enabled ? 0 : 1) << c.name;
    // A case that switched the feature on leaves a window open. It is hidden here so that the next
    // case starts with none showing.
    if (HongbaoUIs* overlay = HongbaoUIs::existing()) overlay->HideAll();
  }
}

TEST_F(RedPacketTest, ChannelThatNeverAnswersKeepsTheFeatureOffAndTheCallbackPending) {
  // A delay of -1 makes the simulator never answer, which is different from an answer without
  // parameters: no decision is made, so the callback must not run either.
  Configure({{"paramsDelay", -1}, {"params", {{"hbsh", "1"}}}});
  int ran = 0;
  HongbaoCtrl::CheckShowHongbao([&] { ++ran; });
  Run(2);
  EXPECT_FALSE(HongbaoCtrl::isEnable());
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(HongbaoUIs::existing(), nullptr);
}

TEST_F(RedPacketTest, NewPlayerClaimsOnceAndSeesTheCashOutWindow) {
  Configure({{"params", {{"hbsh", "1"}}}, {"userId", "42"}});
  int ran = 0;
  HongbaoCtrl::CheckShowHongbao([&] { ++ran; });
  Run();
  HongbaoUIs* overlay = HongbaoUIs::existing();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->isShowing<HongbaoWin>());
  EXPECT_EQ(TextOf(overlay->First<HongbaoWin>(), "txtAmount"), "8.88元");

  // Claiming hides the packet window and opens the cash-out window in the same step. The amount
  // must still be 8.88 after the second call, so a repeated tap neither adds to it nor opens more.
  overlay->First<HongbaoWin>()->OnClick_ButtonClaim();
  overlay->First<HongbaoWin>()->OnClick_ButtonClaim();  // a second tap on a hidden window
  EXPECT_FALSE(overlay->isShowing<HongbaoWin>());
  ASSERT_TRUE(overlay->isShowing<TixianWin>());
  TixianWin* tixian = overlay->First<TixianWin>();
  EXPECT_EQ(TextOf(tixian, "txtAmount"), "8.88元");
  EXPECT_EQ(TextOf(tixian, "txtTixianJine"), "30元");
  EXPECT_EQ(TextOf(tixian, "txtDesc"), "余额满30元即可提现");
  EXPECT_EQ(TextOf(tixian, "txtUserId"), "用户ID：42");
  EXPECT_TRUE(tixian->btnJine->isOn());
  EXPECT_EQ(ran, 0);
  tixian->OnClick_ButtonClose();
  // The callback is used up by the first close; a second close on the hidden window must leave the
  // count at 1.
  tixian->OnClick_ButtonClose();
  EXPECT_EQ(ran, 1);

  // Drops the copy in memory, so the checks below read what was really saved.
  HongbaoData::Reload();
  EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, 8.88f);
  EXPECT_TRUE(HongbaoData::inst().gotNewUserHongbao);
  // Pins the exact stored text, including the key order and the amount written as 8.88 without the
  // extra digits of a float.
  EXPECT_EQ(engine::PlayerPrefs::GetString(HongbaoData::SAVE_KEY),
            R"({"gotNewUserHongbao":true,"hongbaoAmount":8.88})");

  // Claimed: the next check shows nothing and runs its callback at once.
  HongbaoCtrl::CheckShowHongbao([&] { ++ran; });
  Run();
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(overlay->isShowingAny());
}

TEST_F(RedPacketTest, WindowsHideThePushViewAndTheBackKeyWaits) {
  Configure({{"params", {{"hbsh", "1"}}}});
  // The ad manager learns about the windows only through this hook. It is static, so it is set
  // back to null at the end of the test.
  NativeAdManger::isHongbaoWindowShowing = [] {
    const HongbaoUIs* o = HongbaoUIs::existing();
    return o && o->isShowingAny();
  };
  // A null callback is allowed: the windows can be claimed and closed with nothing to run
  // afterwards.
  HongbaoCtrl::CheckShowHongbao(nullptr);
  Run();
  // The push view is held back while a window is open. The claim replaces one window by the other,
  // and after the last close the value has to be 0 again.
  EXPECT_EQ(NativeAdManger::Instance()->closePushPanel, 1);
  NativeAdManger::Instance()->OnBackKey();
  EXPECT_EQ(engine::Time::timeScale(), 1);  // no exit dialog over the window
  HongbaoUIs::existing()->First<HongbaoWin>()->OnClick_ButtonClaim();
  HongbaoUIs::existing()->First<TixianWin>()->OnClick_ButtonClose();
  EXPECT_EQ(NativeAdManger::Instance()->closePushPanel, 0);
  NativeAdManger::isHongbaoWindowShowing = nullptr;
}

TEST_F(RedPacketTest, OverlayDrawsAboveEveryCanvas) {
  struct Case {
    // The result is one above the highest canvas, kept between 1001 and 32766: 1200 gives 1201, 20
    // is lifted to 1001, and 40000 is cut to 32766.
    int highest, expected;
  } cases[] = {{32765, 32766}, {32766, 32766}, {40000, 32766}, {1200, 1201}, {1000, 1001}, {20, 1001}};
  for (const Case& c : cases) EXPECT_EQ(HongbaoUIs::OrderAbove(c.highest), c.expected) << c.highest;

  engine::GameObject::Create("Menu")->AddComponent<engine::Canvas>()->SetSortingOrder(1200);
  HongbaoUIs* overlay = HongbaoUIs::inst();
  // The overlay takes its order from the canvases it finds, here one at 1200. The frame lets it
  // start before the order is read.
  rt.Frame(1 / 60.f);
  EXPECT_EQ(overlay->canvas->sortingOrder(), 1201);
}

TEST_F(RedPacketTest, OneOverlayAtATime) {
  HongbaoUIs* first = HongbaoUIs::inst();
  EXPECT_EQ(HongbaoUIs::inst(), first);
  // Makes a second overlay directly from the prefab, without going through inst(). The extra one
  // has to remove itself, which takes effect by the end of the next frame.
  engine::Instantiate(*engine::Resources::Instance().LoadPrefab(HongbaoUIs::kResource));
  rt.Frame(1 / 60.f);
  EXPECT_EQ(engine::FindObjectsOfType<HongbaoUIs>().size(), 1u);
  // Destroy is deferred, so a frame has to pass before existing() can report null.
  engine::Destroy(&first->gameObject());
  rt.Frame(1 / 60.f);
  EXPECT_EQ(HongbaoUIs::existing(), nullptr);
  EXPECT_NE(HongbaoUIs::inst(), nullptr);  // built again on the next use
}

TEST_F(RedPacketTest, MoneyTexts) {
  struct Case {
    const char* format;
    float value;
    const char* text;
  } cases[] = {{"{0:0.00}元", 8.88f, "8.88元"},   {"{0:0.00}元", 0, "0.00元"},
               {"{0:0.00}元", 17.76f, "17.76元"}, {"{0:0.##}元", 30, "30元"},
               {"{0:0.##}元", 8.5f, "8.5元"},     {"余额不足{0:0.##}元", 30, "余额不足30元"}};
  for (const Case& c : cases) EXPECT_EQ(engine::Format(c.format, c.value), c.text) << c.format << c.value;
}

TEST_F(RedPacketTest, SavedRecordReadsBackAndDamageGivesAFreshOne) {
  struct Case {
    const char* stored;
    float amount;
    // A missing field takes its default, so the second row keeps the claim with amount 0. A field
    // of the wrong type discards the whole record: the claim is lost although it was stored as
    // true.
    bool claimed;
  } cases[] = {{R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})", 8.88f, true},
               {R"({"gotNewUserHongbao":true})", 0, true},
               {"", 0, false},
               {"not json", 0, false},
               {R"({"hongbaoAmount":"lots","gotNewUserHongbao":true})", 0, false},
               {"[1,2]", 0, false}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetString(HongbaoData::SAVE_KEY, c.stored);
    HongbaoData::Reload();
    EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, c.amount) << c.stored;
    EXPECT_EQ(HongbaoData::inst().gotNewUserHongbao, c.claimed) << c.stored;
    // Reading never rewrites the store.
    EXPECT_EQ(engine::PlayerPrefs::GetString(HongbaoData::SAVE_KEY), c.stored);
  }
}

TEST_F(RedPacketTest, ParameterReadsBeforeArrivalAreNotCached) {
  Configure({{"params", {{"hbsh", "1"}, {"blank", ""}}}});
  // Nothing has arrived yet, so the fallback is returned. It must not be stored, or the real value
  // 1 could never replace it.
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");
  EXPECT_TRUE(PlatformUtil::GameConfigs().empty());
  bool fetched = false;
  PlatformUtil::GetGameConfigs([&](bool f) { fetched = f; }, 2);
  Run();
  EXPECT_TRUE(fetched);
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
  // A blank parameter counts as missing and yields the caller's fallback, and after the arrival
  // that fallback is cached too.
  EXPECT_EQ(PlatformUtil::GetGameParamValue("blank", "d"), "d");
  // The change in the simulator goes unnoticed, because the first read after the arrival fixed the
  // value.
  sim().SetParam("hbsh", "0");
  EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");  // cached
  EXPECT_EQ(PlatformUtil::GameConfigs().at("blank"), "d");
}

TEST_F(RedPacketTest, CashOutButtonIsHiddenWhileOffAndTipLastsTwoSeconds) {
  auto* go = engine::GameObject::Create("ButtonTixian");
  go->AddComponent<engine::Button>();
  auto* button = go->AddComponent<ButtonTixian>();
  int shown = 0;
  button->onShowTixianWin.AddListener([&] { ++shown; });
  rt.Frame(1 / 60.f);
  // The button is hidden by scaling it to zero and not by deactivating it. It can therefore still
  // be pressed from code, and the press must do nothing while the feature is off.
  EXPECT_EQ(go->transform().localScale(), (engine::Vector3{0, 0, 0}));
  go->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(shown, 0);

  Configure({{"params", {{"hbsh", "1"}}}});
  HongbaoCtrl::CheckShowHongbao(nullptr);
  Run();
  // The existing button reappears once the switch is read as on; it does not have to be built
  // again.
  EXPECT_EQ(go->transform().localScale(), (engine::Vector3{1, 1, 1}));
  go->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(HongbaoUIs::existing()->isShowing<TixianWin>());

  // Nothing has been claimed in this test, so the balance is below the 30 needed and a tip appears
  // instead of a payout.
  HongbaoUIs::existing()->First<TixianWin>()->OnClick_ButtonTixian();
  rt.Frame(1 / 60.f);
  auto tips = engine::FindObjectsOfType<HongbaoFloatTips>();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]->txtMsg->text(), "余额不足30元");
  // Together with the frame above this stays just under 2 s, so the tip must still exist. The
  // further 0.8 s goes well past the limit and leaves time for its removal.
  rt.Run(1.9f);
  EXPECT_EQ(engine::FindObjectsOfType<HongbaoFloatTips>().size(), 1u);
  rt.Run(0.8f);
  EXPECT_TRUE(engine::FindObjectsOfType<HongbaoFloatTips>().empty());
}

TEST(TixianWinUrl, AppIdIsEscapedIntoTheQuery) {
  // The hyphen needs no escaping and stays as it is.
  EXPECT_EQ(TixianWin::DescUrl("http://127.0.0.1:8080", "app-local"),
            "http://127.0.0.1:8080/tx/txsm.html?appid=app-local");
  // Left as they are, the ampersand and the equals sign would start a second query parameter. They
  // become %26 and %3D, and the blank becomes %20.
  EXPECT_EQ(TixianWin::DescUrl("http://127.0.0.1:8080", "a&b=c d"),
            "http://127.0.0.1:8080/tx/txsm.html?appid=a%26b%3Dc%20d");
}

TEST(TixianWinUrl, HostParameterMustBeAWebAddress) {
  struct Case {
    const char* param;
    const char* host;  // nullptr: the fallback
  };
  // A loopback fallback: the studio's public host stays out of the tests.
  const std::string fallback = "http://127.0.0.1:9";
  // Only http and https addresses are accepted, and a blank or line break anywhere rejects the
  // whole value. A trailing slash is removed, since DescUrl adds its own path that begins with
  // one.
  const Case cases[] = {
      {"", nullptr},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"https://localhost/", "https://localhost"},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"http://127.0.0.1 /x", nullptr},
      {"http://127.0.0.1\n", nullptr},
  };
  // A null host in the table means that the parameter was refused and the fallback must come back
  // unchanged.
  for (const Case& c : cases)
    EXPECT_EQ(TixianWin::DescHost(c.param, fallback), c.host ? c.host : fallback) << c.param;
}

}  // namespace
