/*
 * Covers the A/B test switches from the single test asset up to the manager that applies remote
 * settings. An ABTest compares BoolValue switches with its criteria and can write them; the
 * manager turns each settings field into activating or deactivating one such test, then saves and
 * reports. The connectivity checks use real sockets and real time, so they poll in a loop. The
 * last test calls the scene components that read the switches directly.
 */
#include "game/data/ABTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/HttpGet.h"
#include "game/abtest/ABTestingManager.h"
#include "game/abtest/CheckMyAbTest.h"
#include "game/abtest/EndsABTestCheck.h"
#include "game/abtest/RemoteConfigSettings.h"
#include "tests/game/data/DataFixture.h"
#include "tests/support/TlsServer.h"

using namespace DataSystem;

class ABTestTest : public DataFixture {
 protected:
  // The three lists pair up by index: switch, wanted value, and whether deactivating touches that
  // switch. They may differ in length.
  ABTest* Test(std::vector<BoolValue*> sw, std::vector<bool> criteria, std::vector<bool> effect) {
    auto* t = MakeAsset<ABTest>("T");
    t->abTests = std::move(sw);
    t->criteria = std::move(criteria);
    t->deactivationEffect = std::move(effect);
    return t;
  }
};

TEST_F(ABTestTest, PassActivateAndDeactivate) {
  auto* a = Make<BoolValue>("A");
  auto* b = Make<BoolValue>("B");
  auto* t = Test({a, b}, {true, false}, {true, false});
  // The criteria want the first switch on and the second off, so just one of the four combinations
  // passes.
  const std::pair<std::pair<bool, bool>, bool> passes[] = {
      {{true, false}, true}, {{true, true}, false}, {{false, false}, false}, {{false, true}, false}};
  for (auto [ab, want] : passes) {
    a->Value = ab.first;
    b->Value = ab.second;
    EXPECT_EQ(t->CheckABTestPass(), want);
  }

  int notes = 0;
  a->MyValueChanged.Add([&](bool) { ++notes; });
  b->MyValueChanged.Add([&](bool) { ++notes; });
  // The last pass above already left these values, so the two notes counted below come from the
  // activation, one for each switch it flips.
  a->Value = false;
  b->Value = true;
  t->ActivateThisTest();
  EXPECT_TRUE(a->Value);
  EXPECT_FALSE(b->Value);
  EXPECT_EQ(notes, 2);

  a->Value = b->Value = true;
  // Deactivation sets a switch to the opposite of its criterion, but only where its effect flag is
  // true: the first goes to false, the second keeps its value.
  t->RemoteActivation(false);
  EXPECT_FALSE(a->Value);
  EXPECT_TRUE(b->Value) << "no deactivation effect";
  // With no criteria there is nothing to fail, so the check passes.
  EXPECT_TRUE(Test({}, {}, {})->CheckABTestPass());
}

TEST_F(ABTestTest, ShortListsAreReadOnlyAsFarAsTheyReach) {
  auto* a = Make<BoolValue>("A");
  auto* t = Test({a}, {true, true}, {});
  a->Value = true;
  // The switch meets its own criterion, yet the check fails because the second criterion has no
  // switch to match.
  EXPECT_FALSE(t->CheckABTestPass());
  // An empty effect list counts as no effect, so the switch stays on.
  t->DeactivateThisTest();
  EXPECT_TRUE(a->Value);
}

TEST_F(ABTestTest, RemoteSettingsReadFromJson) {
  const auto defaults = Tarvex::RemoteConfigSettings::FromJson(nlohmann::json::object());
  EXPECT_FALSE(defaults.useBonusLevel);
  EXPECT_FALSE(defaults.useMap);
  EXPECT_TRUE(defaults.useShop);
  // A number is accepted as a flag, a string is not, and an unknown key is ignored.
  const auto s = Tarvex::RemoteConfigSettings::FromJson(
      nlohmann::json::parse(R"({"useMap":true,"useBonusLevel":1,"useCoins":"yes","unknown":3})"));
  EXPECT_TRUE(s.useMap);
  EXPECT_TRUE(s.useBonusLevel);
  EXPECT_FALSE(s.useCoins) << "a malformed field keeps its default";
  EXPECT_FALSE(Tarvex::RemoteConfigSettings::FromJson(nlohmann::json::array()).useMap);
}

class ManagerTest : public ABTestTest {
 protected:
  void SetUp() override {
    bonus = Make<BoolValue>("UseBonusLevel");
    map = Make<BoolValue>("UseMap");
    shop = Make<BoolValue>("UseShop");
    {
      // The scope closes with this block, once the manager and the data center have all their
      // fields and before the test body runs.
      engine::Runtime::BuildScope scope;
      auto* go = engine::GameObject::Create("ABTestingManager");
      m = go->AddComponent<QuilloManagers::ABTestingManager>();
      m->UseBonusLevel = Test({bonus}, {true}, {true});
      m->UseMap = Test({map}, {true}, {true});
      m->UseShop = Test({shop}, {true}, {true});
      m->ONAbSetupDone = MakeAsset<GameEvent>("ONAbSetupDone");
      dc = engine::GameObject::Create("DataCenter")->AddComponent<DataCenter>();
      // The same three switches that the tests write, so a save made through the data center
      // includes what the manager just applied.
      dc->dataContainers = {bonus, map, shop};
    }
  }
  QuilloManagers::ABTestingManager* m = nullptr;
  DataCenter* dc = nullptr;
  BoolValue *bonus = nullptr, *map = nullptr, *shop = nullptr;
};

TEST_F(ManagerTest, DefaultsGiveTheBaseGameAndEachFieldSwitchesItsFeature) {
  // Both start on, so the expected false values prove that the defaults actively switch features
  // off, not merely leave them alone.
  bonus->Value = map->Value = true;  // e.g. left on by the debug panel
  m->CohortReader(Tarvex::RemoteConfigSettings{});
  EXPECT_FALSE(bonus->Value);
  EXPECT_FALSE(map->Value);
  EXPECT_TRUE(shop->Value);

  Tarvex::RemoteConfigSettings s;
  s.useMap = true;
  m->CohortReader(s);
  EXPECT_TRUE(map->Value);
  EXPECT_FALSE(bonus->Value);
}

TEST_F(ManagerTest, ChainStepAppliesSavesCallsBackThenRaisesDone) {
  std::vector<std::string> order;
  m->ONAbSetupDone->OnRaiseEmpty.Add([&] { order.push_back("done"); });
  // The saved text is checked inside the callback, because looking after the call could not tell
  // whether saving came before or after it.
  m->OnInitialized([&] {
    order.push_back("callback");
    // Each record is stored as text within the outer JSON, so its quotes appear with backslashes.
    EXPECT_NE(engine::PlayerPrefs::GetString("JsonData").find(R"(\"Name\":\"UseShop\",\"value\":true)"),
              std::string::npos)
        << "switches are saved before the chain moves on";
  });
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "done"}));
  // The fixture never assigns this field, so the manager has found the data center by itself.
  EXPECT_EQ(m->dc, dc);
}

TEST_F(ManagerTest, ConnectivityReportsFailureForAnUnusableAddress) {
  m->connectivityUrl = "http://127.0.0.1:1/";
  // Stays empty until the callback runs, which keeps "no answer yet" apart from "answered false".
  std::optional<bool> result;
  m->StartCoroutine(m->CheckInternetConnection([&](bool ok) { result = ok; }));
  // The request runs on a worker thread in real time; give it up to five real seconds.
  for (int i = 0; i < 500 && !result; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::HttpGet::Poll();
    rt.Frame(1 / 60.f);
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
}

TEST_F(ManagerTest, ConnectivityOverHttpsNeedsACertificateItCanVerify) {
  kc_test::TlsServer server;
  ASSERT_TRUE(server.ready()) << "openssl s_server did not start";
  m->connectivityUrl = server.Url();
  // Starts a fresh check on each call and returns an empty result after about five seconds (500
  // waits of 10 ms), so a timeout matches neither expected answer.
  const auto check = [&] {
    std::optional<bool> result;
    m->StartCoroutine(m->CheckInternetConnection([&](bool ok) { result = ok; }));
    for (int i = 0; i < 500 && !result; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      engine::HttpGet::Poll();
      rt.Frame(1 / 60.f);
    }
    return result;
  };
  EXPECT_EQ(check(), std::optional<bool>(false)) << "a self-signed server is not trusted by default";
  // The server and address stay the same for both checks; the certificate alone turns the answer
  // from false to true. The setting is static, so it must be set back before the test ends.
  engine::HttpGet::SetTrustedCertificates(server.cert());
  EXPECT_EQ(check(), std::optional<bool>(true));
  engine::HttpGet::SetTrustedCertificates("");
}

TEST_F(ABTestTest, SceneSwitchComponents) {
  auto* on = Make<BoolValue>("On");
  on->Value = true;
  auto* off = Make<BoolValue>("Off");
  auto* go = engine::GameObject::Create("Check");
  auto* check = go->AddComponent<CheckMyAbTest>();
  check->abTest = on;
  check->secondTest = on;
  check->actionOnSecondTest = false;
  check->OnAbSetup();
  EXPECT_FALSE(go->activeSelf()) << "an active second switch overrides";
  // Without a second switch the first one decides alone, and the object comes back even though it
  // was inactive.
  check->secondTest = nullptr;
  check->OnAbSetup();
  EXPECT_TRUE(go->activeSelf());

  auto* end1 = engine::GameObject::Create("SpinEnd");
  auto* end2 = engine::GameObject::Create("BaseEnd");
  // Both ends start hidden, so the one found active at the end was switched on by the check.
  end1->SetActive(false);
  end2->SetActive(false);
  auto* ends = engine::GameObject::Create("Ends")->AddComponent<EndsABTestCheck>();
  ends->abTest1 = end1;
  ends->abTest2 = end2;
  ends->abTest1Condition = off;
  ends->abTest2Condition = on;
  ends->OnCheckABTest();
  EXPECT_FALSE(end1->activeSelf());
  EXPECT_TRUE(end2->activeSelf());
}
