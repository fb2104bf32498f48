/*
 * Checks the simulated ad and publisher services: how they are configured, what they answer and
 * when, and what they write to their journal. A test sets the simulator up with JSON text or
 * run-time commands, makes calls as a game would, then advances the runtime, because answers are
 * delivered by frames and not inside the call. The simulator is one shared object, so the fixture
 * resets it before and after each test. Many tests are tables whose rows run one after another on
 * that same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/SdkSimulator.h"

using namespace engine;
using namespace engine::sdk;
using nlohmann::json;

namespace {

// A fresh simulator on a fresh runtime, delivering in the input phase.
class SdkTest : public ::testing::Test {
 protected:
  SdkTest() : system(rt) { sim().Reset(); }
  ~SdkTest() override { sim().Reset(); }
  static SdkSimulator& sim() { return Sdk::Simulator(); }
  // Keeps the verdict in ok for the tests to read. False does not mean that nothing was applied: a
  // single bad value gives false while the good ones beside it take effect.
  void Configure(const std::string& text) { ok = sim().ConfigureFromText(text); }

  Runtime rt;
  SdkSystem system;
  bool ok = true;
};

// Collects answers in order of arrival. The callback captures this object's address, so a Results
// must stay in place until the last answer it waits for has come.
struct Results {
  std::vector<AdResult> got;
  AdCallback Callback() {
    return [this](AdResult r, const AdParam&) { got.push_back(r); };
  }
};

TEST_F(SdkTest, DefaultsMatchTheDocumentedConfiguration) {
  const SdkConfig& c = sim().config();
  EXPECT_EQ(c.channel, "default");
  EXPECT_DOUBLE_EQ(c.publisher.initDelay, 0.2);
  EXPECT_TRUE(sim().IsAdReady("skin_mfzs"));
  // Not every placement is ready by default: this one is refused while skin_mfzs is ready.
  EXPECT_FALSE(sim().IsAdReady("level_fail_mfzs"));
  EXPECT_EQ(sim().GetCustomSwitch("vlogo"), "0");
  EXPECT_EQ(sim().UserId(), "10001");
  EXPECT_EQ(sim().AppId(), "app-local");
  EXPECT_FALSE(sim().HasExitDialog());
  // The publisher service is the simulator itself seen through its base class, hence the
  // comparison of addresses after a cast.
  EXPECT_EQ(&Sdk::Publisher(), static_cast<PublisherSdk*>(&sim()));
  EXPECT_NE(Sdk::Channel().Ad(), nullptr);
}

TEST_F(SdkTest, ConfigurationGoodPartialAndMalformed) {
  struct Case {
    const char* text;
    bool ok;
    std::string channel;
    bool skinReady;
    double latency;
  };
  const Case cases[] = {
      {R"({"channel":"oppo","ads":{"ready":{"*":false},"latency":1.5}})", true, "oppo", false, 1.5},
      {R"({"core":{"userId":"7"}})", true, "default", true, 0.0},
      {R"({})", true, "default", true, 0.0},
      // A bad value is rejected alone; the rest of the file still applies.
      {R"({"channel":"vivo","ads":{"latency":"slow"}})", false, "vivo", true, 0.0},
      {R"({"channel":3.5e,)", false, "default", true, 0.0},
      {R"([1,2])", false, "default", true, 0.0},
      {R"({"ads":{"ready":{"skin_mfzs":"yes","dj_mfzs":false}}})", false, "default", true, 0.0},
      {R"({"ads":{"latency":-1}})", false, "default", true, 0.0},
  };
  // There is no reset between rows, so each configuration has to start again from the defaults.
  // The first row sets the channel to "oppo", and the second, which names no channel, must read
  // "default".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Configure(c.text);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(sim().ChannelName(), c.channel);
    EXPECT_EQ(sim().IsAdReady("skin_mfzs"), c.skinReady);
    EXPECT_DOUBLE_EQ(sim().config().ads.latency, c.latency);
  }
  // The same text as in a row above, applied again to look at the neighbours of the bad entry:
  // "yes" is refused for skin_mfzs, while the false beside it still counts for dj_mfzs.
  Configure(R"({"ads":{"ready":{"skin_mfzs":"yes","dj_mfzs":false}}})");
  EXPECT_FALSE(sim().IsAdReady("dj_mfzs"));
  // A given map replaces the default one but keeps its "*".
  EXPECT_TRUE(sim().IsAdReady("level_fail_mfzs"));
}

TEST_F(SdkTest, ReadinessAndResultPerPlacementWithStar) {
  // A placement's own entry wins over "*", and readiness is looked at before the result. So
  // sign_mfzs succeeds by its own entry, shop_mfzs fails through "*", and dj_mfzs answers NotReady
  // although "*" would give it a failure.
  Configure(R"({"ads":{"ready":{"*":true,"dj_mfzs":false},"result":{"*":"failed","sign_mfzs":"success"}}})");
  struct Case {
    const char* placement;
    AdResult want;
  };
  const Case cases[] = {
      {"sign_mfzs", AdResult::Success},
      {"shop_mfzs", AdResult::Failed},
      {"dj_mfzs", AdResult::NotReady},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    Results r;
    sim().OpenAd(c.placement, r.Callback());
    EXPECT_TRUE(r.got.empty()) << "answers never arrive inside the call";
    // No latency is configured, so a single frame is enough to bring the answer.
    rt.Frame(1 / 60.f);
    ASSERT_EQ(r.got.size(), 1u);
    EXPECT_EQ(r.got[0], c.want);
  }
}

TEST_F(SdkTest, RunTimeCommandsOverrideAndStarCoversAll) {
  // ApplyCommand returns an empty string when it accepts a command and an error text when it
  // refuses one.
  EXPECT_EQ(sim().ApplyCommand("ready", "*", "false"), "");
  EXPECT_FALSE(sim().IsAdReady("level_win"));
  EXPECT_EQ(sim().ApplyCommand("ready", "*", "true"), "");
  EXPECT_TRUE(sim().IsAdReady("level_fail_mfzs")) << "\"*\" drops earlier per-placement entries";
  EXPECT_EQ(sim().ApplyCommand("result", "shop_mfzs", "notready"), "");
  EXPECT_EQ(sim().ApplyCommand("switch", "vlogo", "1"), "");
  EXPECT_EQ(sim().GetCustomSwitch("vlogo"), "1");
  EXPECT_EQ(sim().ApplyCommand("remote", "useMap", "true"), "");
  // Three kinds of refusal: a value that is no boolean, an unknown result name and an unknown
  // command.
  EXPECT_NE(sim().ApplyCommand("ready", "x", "maybe"), "");
  EXPECT_NE(sim().ApplyCommand("result", "x", "great"), "");
  EXPECT_NE(sim().ApplyCommand("colour", "x", "red"), "");
  Results r;
  sim().OpenAd("shop_mfzs", r.Callback());
  rt.Frame(1 / 60.f);
  ASSERT_EQ(r.got.size(), 1u);
  // The placement itself is ready through "*", so this NotReady comes from the forced result.
  EXPECT_EQ(r.got[0], AdResult::NotReady);
}

TEST_F(SdkTest, LatencyRunsOnVirtualTime) {
  Configure(R"({"ads":{"latency":0.5}})");
  Results r;
  // Moves the clock before the ad opens, to show that latency counts from the call. Counted from
  // the start of the test, the answer would be due at 0.5 s and so already there after 0.1 + 0.45
  // = 0.55 s; counted from the call, 0.45 s is too early and 0.55 s is enough.
  rt.Frame(0.1f);
  sim().OpenAd("level_win_mfzs", r.Callback());
  rt.Run(0.45f);
  EXPECT_TRUE(r.got.empty());
  rt.Run(0.1f);
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_EQ(r.got[0], AdResult::Success);
}

TEST_F(SdkTest, StageControlPerPlacement) {
  Configure(R"({"ads":{"stageAllowed":{"*":true,"level_win":false}}})");
  EXPECT_FALSE(sim().IsAdOpenInLevel("level_win", 3));
  EXPECT_TRUE(sim().IsAdOpenInLevel("pause", 3));
  // A change at run time replaces the "*" value for this one placement.
  sim().SetStageAllowed("pause", false);
  EXPECT_FALSE(sim().IsAdOpenInLevel("pause", 4));
  const auto calls = sim().journal().Calls("stageAllowed");
  // One entry for each of the three questions asked above; changing the permission adds none under
  // this name.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0],
            (json{{"call", "stageAllowed"}, {"placement", "level_win"}, {"level", 3}, {"allowed", false}}));
}

TEST_F(SdkTest, JournalRecordsCallsAndAnswersInOneShape) {
  // Opened without a callback, yet its answer is still journalled. That entry comes last in the
  // expected list because it is written during the frame, after the direct calls.
  sim().OpenAd("level_win");
  sim().CustomEvent("ad_video_ready", {{"ad_pos", "skin_mfzs"}});
  sim().LevelStart("5");
  sim().LevelFinish("5", "");
  sim().OpenWebView("http://127.0.0.1/tx/txsm.html?appid=app-local", "提现说明");
  rt.Frame(1 / 60.f);
  const auto entries = sim().journal().Drain();
  const std::vector<json> want = {
      {{"call", "open"}, {"placement", "level_win"}},
      {{"call", "statistics"}, {"event", "ad_video_ready"}, {"attributes", {{"ad_pos", "skin_mfzs"}}}},
      {{"call", "levelStart"}, {"level", "5"}},
      {{"call", "levelFinish"}, {"level", "5"}, {"score", ""}},
      {{"call", "openWebView"},
       {"url", "http://127.0.0.1/tx/txsm.html?appid=app-local"},
       {"title", "提现说明"}},
      {{"callback", "adResult"}, {"placement", "level_win"}, {"result", "success"}},
  };
  // Only the leading entries are compared, so more may follow them. The assertion also keeps the
  // loop from indexing past the end.
  ASSERT_GE(entries.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(entries[i], want[i]) << i;
  EXPECT_EQ(sim().journal().size(), 0u) << "a drain empties the journal";
}

TEST_F(SdkTest, JournalIsBounded) {
  // Each readiness question adds a journal entry, so ten more than the limit must leave the size
  // at the limit.
  for (size_t i = 0; i < SdkJournal::kMaxEntries + 10; ++i) sim().IsAdReady("skin_mfzs");
  EXPECT_EQ(sim().journal().size(), SdkJournal::kMaxEntries);
}

// An overlay that reports twice, and late.
struct DoubleReporter : AdPresenter {
  // Stores the completion functions instead of calling them, so that a test decides when, and how
  // often, each ad reports.
  std::vector<std::function<void(bool)>> dones;
  void Present(const std::string&, AdKind, std::function<void(bool)> done) override { dones.push_back(done); }
};

TEST_F(SdkTest, ResultIsNeverDeliveredTwice) {
  DoubleReporter overlay;
  sim().SetPresenter(&overlay);
  Results r;
  sim().OpenAd("sign_mfzs", r.Callback());
  ASSERT_EQ(overlay.dones.size(), 1u) << "an unforced result goes to the overlay";
  // The first report decides. The opposite one before delivery and the repeat after it must both
  // be ignored, leaving a single Success.
  overlay.dones[0](true);
  overlay.dones[0](false);
  rt.Frame(1 / 60.f);
  overlay.dones[0](true);
  rt.Frame(1 / 60.f);
  ASSERT_EQ(r.got.size(), 1u);
  EXPECT_EQ(r.got[0], AdResult::Success);

  // A forced result skips the overlay.
  sim().SetResult("sign_mfzs", AdResult::Failed);
  sim().OpenAd("sign_mfzs", r.Callback());
  EXPECT_EQ(overlay.dones.size(), 1u);
  rt.Frame(1 / 60.f);
  ASSERT_EQ(r.got.size(), 2u);
  EXPECT_EQ(r.got[1], AdResult::Failed);

  // An answer from before a reset is dropped.
  sim().SetResult("sign_mfzs", AdResult::Success);
  sim().Reset();
  sim().SetPresenter(&overlay);
  sim().OpenAd("dj_mfzs", r.Callback());
  // The ad is still open here, so its completion function belongs to the time before this reset.
  // Calling it afterwards must leave the count at the two results already received.
  sim().Reset();
  overlay.dones.back()(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(r.got.size(), 2u);
  // The overlay is a local variable, so the simulator must drop its pointer before the test
  // returns.
  sim().SetPresenter(nullptr);
}

struct Caller : Component {
  int rewards = 0;
};

TEST_F(SdkTest, CallbackOfDestroyedCallerIsSafe) {
  GameObject* go = GameObject::Create("caller");
  Caller* c = go->AddComponent<Caller>();
  Ref<Caller> ref(c);
  int delivered = 0;
  Configure(R"({"ads":{"latency":0.2}})");
  // Captures a Ref and not the raw pointer, and asks it again on delivery: it reads null once the
  // component is destroyed. The answer is still delivered and counted; only the reward is skipped.
  sim().OpenAd("shop_mfzs", [ref, &delivered](AdResult, const AdParam&) {
    ++delivered;
    if (Caller* alive = ref.get()) ++alive->rewards;
  });
  Destroy(go);
  rt.Run(0.5f);
  EXPECT_EQ(delivered, 1);
}

TEST_F(SdkTest, RemoteSettingsDeliveredOrNot) {
  struct Case {
    const char* text;
    float runFor;
    bool initialised;
    json remote;
  };
  // Initialisation and remote settings are separate outcomes. Undelivered settings still leave the
  // publisher initialised, with an empty object; a delay longer than the run has not finished yet;
  // and a delay of -1 does not initialise even after 10 s.
  const Case cases[] = {
      {R"({"publisher":{"initDelay":0.2,"remote":{"useMap":true}}})", 0.3f, true, {{"useMap", true}}},
      {R"({"publisher":{"initDelay":0.2,"remoteDelivered":false}})", 0.3f, true, json::object()},
      {R"({"publisher":{"initDelay":2}})", 1.0f, false, json::object()},
      {R"({"publisher":{"initDelay":-1}})", 10.0f, false, json::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Configure(c.text);
    int notices = 0;
    auto sub = sim().onInitialized.Subscribe([&] { ++notices; });
    rt.Run(c.runFor);
    EXPECT_EQ(sim().IsInitialized(), c.initialised);
    EXPECT_EQ(notices, c.initialised ? 1 : 0);
    EXPECT_EQ(sim().RemoteSettings(), c.remote);
    rt.Run(1.0f);
    // At most one and not exactly one: the row with a delay of 2 s has run for about 2 s by now,
    // so its first notice may or may not have come, and the row with -1 has none.
    EXPECT_LE(notices, 1) << "the notice comes once";
  }
}

TEST_F(SdkTest, GameParametersArriveFailOrNever) {
  struct Case {
    const char* text;
    int calls;
    bool fetched;
    std::string hbsh;
  };
  // A failed fetch and a silent one differ. With paramsDelivered false the callback runs once and
  // carries false; with a delay of -1 it does not run at all, so a caller that waits for it gets
  // no sign.
  const Case cases[] = {
      {R"({"core":{"params":{"hbsh":"1"}}})", 1, true, "1"},
      {R"({"core":{"paramsDelivered":false}})", 1, false, ""},
      {R"({"core":{"paramsDelay":-1}})", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Configure(c.text);
    int calls = 0;
    bool fetched = false;
    sim().SetGameConfigCallback([&](bool f) {
      ++calls;
      fetched = f;
    });
    sim().InitGameConfig(2);
    EXPECT_EQ(sim().GetGameConfig("hbsh"), "") << "nothing before the answer";
    rt.Run(0.5f);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(fetched, c.fetched);
    EXPECT_EQ(sim().GetGameConfig("hbsh"), c.hbsh);
  }
}

TEST_F(SdkTest, PublisherRewardedVideoAndInterstitial) {
  struct Case {
    const char* text;
    bool watched;
  };
  // A video that is not available still answers, with false, just like one that was not watched to
  // the end. The interstitial closes in all three rows, as these settings concern only the
  // rewarded video.
  const Case cases[] = {
      {R"({})", true},
      {R"({"publisher":{"rewardedWatched":false}})", false},
      {R"({"publisher":{"rewardedAvailable":false}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Configure(c.text);
    std::vector<bool> got;
    sim().ShowRewardedVideo([&](bool w) { got.push_back(w); }, "meterRW");
    int closed = 0;
    sim().ShowInterstitial([&] { ++closed; }, true);
    rt.Frame(1 / 60.f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], c.watched);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(SdkTest, LastingAdsStayUntilClosed) {
  Configure(R"({"ads":{"ready":{"*":true,"load_msg":false}}})");
  sim().OpenAd("banner");
  sim().OpenYsAdWhenReady("mini_video", {10, 20, 300, 200});
  // Not ready yet, so the request waits, while mini_video, ready through "*", is shown at once.
  sim().OpenYsAdWhenReady("load_msg", {54, 1049, 972, 544});
  EXPECT_TRUE(sim().ShownAds().count("banner"));
  EXPECT_TRUE(sim().ShownAds().count("mini_video"));
  EXPECT_FALSE(sim().ShownAds().count("load_msg"));
  sim().SetReady("load_msg", true);
  // The waiting request is taken up by the frame after the placement becomes ready, and with the
  // rectangle given when it was opened.
  rt.Frame(1 / 60.f);
  ASSERT_TRUE(sim().ShownAds().count("load_msg"));
  EXPECT_EQ(sim().ShownAds().at("load_msg"), (AdRect{54, 1049, 972, 544}));
  sim().CloseAd("banner");
  EXPECT_FALSE(sim().ShownAds().count("banner"));
  EXPECT_EQ(sim().PendingCount(), 0u) << "a banner opened without a callback owes no answer";
}

TEST_F(SdkTest, MissingServiceReadsNull) {
  // Switching one service off must leave the others reachable, so a caller has to check each
  // service pointer for null by itself.
  sim().SetServiceAvailable("ad", false);
  EXPECT_EQ(Sdk::Channel().Ad(), nullptr);
  EXPECT_NE(Sdk::Channel().Core(), nullptr);
}

}  // namespace

namespace {

TEST_F(SdkTest, DeepConfigurationAndRemoteValuesAreRefused) {
  // 100,000 objects under the remote settings (600 KB): the configuration is refused whole
  // with one clear line, and the defaults stay.
  std::string deep = R"({"channel":"oppo","publisher":{"remote":)";
  for (int i = 0; i < 100000; ++i) deep += R"({"a":)";
  deep += "1";
  for (int i = 0; i < 100000; ++i) deep += "}";
  deep += "}}";
  std::vector<std::string> lines;
  const int sink = Debug::AddSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  Configure(deep);
  // Removed before the lines vector goes out of scope, since the sink writes into it by reference.
  Debug::RemoveSink(sink);
  EXPECT_FALSE(ok);
  EXPECT_EQ(sim().ChannelName(), "default");
  EXPECT_EQ(lines, std::vector<std::string>{
                       "SDK configuration is nested deeper than 64 levels; using the defaults"});

  // The brackets are balanced and make valid JSON, so depth is the only ground for refusing the
  // value.
  const std::string deepValue = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(sim().ApplyCommand("remote", "useMap", deepValue),
            "sdk remote useMap: the value is nested deeper than 64 levels");
  EXPECT_EQ(sim().ApplyCommand("remote", "useMap", "[[true]]"), "");
  // The accepted value is stored parsed, as nested arrays, and not as the text of the command.
  EXPECT_EQ(sim().config().publisher.remote["useMap"], json::parse("[[true]]"));
}

}  // namespace
