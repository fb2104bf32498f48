#pragma once
// The one simulator behind both SDKs, installed by default. It answers from a JSON
// configuration (the runner's --sdk file; every key optional):
//   channel; publisher.{initDelay, remoteDelivered, remote, rewardedAvailable,
//   rewardedWatched}; ads.{ready, result, latency, stageAllowed} (per placement, "*" for
//   the rest; banners: placements that stay shown); core.{switches, paramsDelivered, paramsDelay, params,
//   buyUserId, userId, appId, privacyUrl, agreementUrl, feedbackUrl}; pay.hasExitDialog.
// A negative publisher.initDelay never initialises; a negative core.paramsDelay never
// answers; paramsDelivered false answers "not fetched". Time-driven answers run on
// Time::realtimeSinceStartupAsDouble() and are delivered by Update(), which SdkSystem calls
// in each frame's input phase, so runs on virtual time are deterministic.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/sdk/ChannelSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkJournal.h"

namespace engine::sdk {

struct SdkConfig {
  std::string channel = "default";
  struct {
    double initDelay = 0.2;
    bool remoteDelivered = true;
    nlohmann::json remote = {{"useBonusLevel", false}, {"useMap", false}};
    bool rewardedAvailable = true;
    bool rewardedWatched = true;
    bool rewardedForced = false;  // rewardedWatched was given, so no overlay is shown
  } publisher;
  struct {
    std::map<std::string, bool> ready = {{"*", true}, {"level_fail_mfzs", false}};
    std::map<std::string, AdResult> result = {{"*", AdResult::Success}};
    std::set<std::string> resultForced;  // placements whose result was given explicitly
    double latency = 0.0;
    std::map<std::string, bool> stageAllowed = {{"*", true}};
    // Placements that stay on screen until closed instead of ending with a result.
    std::set<std::string> banners = {"banner"};
  } ads;
  struct {
    std::map<std::string, std::string> switches = {{"vlogo", "0"}};
    bool paramsDelivered = true;
    double paramsDelay = 0.2;
    std::map<std::string, std::string> params = {{"hbsh", "0"}};
    std::string buyUserId, userId = "10001", appId = "app-local";
    std::string privacyUrl, agreementUrl, feedbackUrl;
  } core;
  struct {
    bool hasExitDialog = false;
  } pay;

  // Reads the keys present in `j` over the current values. A key of the wrong type keeps
  // its value and logs one line; returns false when anything was rejected.
  bool Apply(const nlohmann::json& j);
};

class SdkSimulator final : public PublisherSdk,
                           public ChannelSdk,
                           public AdService,
                           public CoreService,
                           public PayService,
                           public StatisticsService {
 public:
  SdkSimulator();
  ~SdkSimulator() override;

  // Back to the built-in defaults: forgets pending answers, callbacks, open ads, the
  // journal and the initialisation subscribers, and restarts the initialisation clock.
  void Reset();
  // Reset, then apply a configuration object. A malformed value logs and keeps its default.
  bool Configure(const nlohmann::json& config);
  // Parses JSON text (a malformed text logs one line and keeps the defaults).
  bool ConfigureFromText(const std::string& text);
  const SdkConfig& config() const { return config_; }

  // Run-time changes (the runner's `sdk` commands and --channel).
  void SetChannel(const std::string& name) { config_.channel = name; }
  void SetReady(const std::string& placement, bool ready);
  void SetResult(const std::string& placement, AdResult result);
  void SetStageAllowed(const std::string& placement, bool allowed);
  void SetSwitch(const std::string& name, const std::string& value);
  void SetParam(const std::string& name, const std::string& value);
  // `value` is JSON text (true, 3, "x"); anything else is taken as a string. Answers empty,
  // or why the value was refused (nested or sized past the JSON input limits).
  std::string SetRemote(const std::string& field, const std::string& value);
  void SetLatency(double seconds) { config_.ads.latency = seconds; }
  void SetRewardedWatched(bool watched);
  void SetHasExitDialog(bool has) { config_.pay.hasExitDialog = has; }
  // A service the channel lacks ("ad", "core", "pay", "statistics") reads as null.
  void SetServiceAvailable(const std::string& service, bool available);
  // The runner's form: what is "ready", "result", "switch", "param" or "remote". Answers
  // empty when applied, else why not.
  std::string ApplyCommand(const std::string& what, const std::string& name, const std::string& value);

  // The window's overlay; null (headless) applies configured results after the latency.
  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

  // Delivers the answers that are due. Called by SdkSystem; tests may call it directly.
  void Update();
  // Answers waiting to be delivered.
  size_t PendingCount() const { return pending_.size(); }
  // Lasting ads currently shown (banner, native, push view) with their rectangles.
  const std::map<std::string, AdRect>& ShownAds() const { return shown_; }
  bool BannerShown() const { return publisherBanner_; }
  SdkJournal& journal() { return journal_; }

  // PublisherSdk
  bool IsInitialized() const override { return initialized_; }
  nlohmann::json RemoteSettings() override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowCrossPromo() override;
  void HideCrossPromo() override;
  void ShowInterstitial(std::function<void()> done, bool ignoreConditions) override;
  void ShowRewardedVideo(std::function<void(bool)> done, const std::string& tag) override;
  bool IsRewardedVideoAvailable() override;

  // ChannelSdk
  AdService* Ad() override { return adAvailable_ ? this : nullptr; }
  CoreService* Core() override { return coreAvailable_ ? this : nullptr; }
  PayService* Pay() override { return payAvailable_ ? this : nullptr; }
  StatisticsService* Statistics() override { return statisticsAvailable_ ? this : nullptr; }

  // AdService
  bool IsAdReady(const std::string& placement) override;
  void OpenAd(const std::string& placement, AdCallback onResult = {}) override;
  bool IsAdOpenInLevel(const std::string& placement, int level) override;
  void OpenYsAd(const std::string& placement, const AdRect& rect) override;
  void OpenYsAdWhenReady(const std::string& placement, const AdRect& rect) override;
  void CloseAd(const std::string& placement) override;

  // CoreService
  std::string ChannelName() override;
  std::string GetCustomSwitch(const std::string& name) override;
  void SetGameConfigCallback(std::function<void(bool)> onArrived) override;
  void InitGameConfig(int version) override;
  std::string GetGameConfig(const std::string& name) override;
  std::string BuyUserId() override;
  std::string UserId() override;
  std::string AppId() override;
  void OpenFeedback() override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreement() override;
  void OpenWebView(const std::string& url, const std::string& title) override;

  // PayService
  bool HasExitDialog() override;
  void OpenExitDialog() override;
  void OpenMoreGames() override;

  // StatisticsService
  void CustomEvent(const std::string& name) override;
  void CustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) override;
  void LevelStart(const std::string& level) override;
  void LevelFinish(const std::string& level, const std::string& score) override;
  void LevelFail(const std::string& level, const std::string& score) override;

 private:
  struct Pending {
    double due;
    uint64_t seq;  // keeps answers due at the same moment in the order they were asked
    std::function<void()> deliver;
  };
  void Schedule(double delay, std::function<void()> deliver);
  bool ReadyOf(const std::string& placement) const;
  AdResult ResultOf(const std::string& placement) const;
  bool ResultForced(const std::string& placement) const;
  void DeliverAd(int openId, const std::string& placement, AdResult result);
  void StartClock();

  SdkConfig config_;
  SdkJournal journal_;
  AdPresenter* presenter_ = nullptr;
  std::vector<Pending> pending_;
  uint64_t nextSeq_ = 0;
  uint64_t generation_ = 0;  // bumped by Reset; overlay answers from before it are dropped
  int nextOpenId_ = 0;
  std::set<int> openAds_;  // open ids whose result is still owed
  std::map<int, AdCallback> adCallbacks_;
  std::map<std::string, AdRect> shown_;
  std::map<std::string, AdRect> waitingNative_;
  std::function<void(bool)> configCallback_;
  bool paramsFetched_ = false;
  bool initialized_ = false;
  double clockStart_ = -1;
  bool publisherBanner_ = false;
  bool adAvailable_ = true, coreAvailable_ = true, payAvailable_ = true, statisticsAvailable_ = true;
};

// Which implementations the game talks to. The simulator is installed until a host
// installs others; installing null goes back to the simulator.
class Sdk {
 public:
  static PublisherSdk& Publisher() { return publisher_ ? *publisher_ : Simulator(); }
  static ChannelSdk& Channel() { return channel_ ? *channel_ : Simulator(); }
  static SdkSimulator& Simulator();
  static SdkJournal& Journal() { return Simulator().journal(); }
  static void Install(PublisherSdk* publisher, ChannelSdk* channel) {
    publisher_ = publisher;
    channel_ = channel;
  }

 private:
  static inline PublisherSdk* publisher_ = nullptr;
  static inline ChannelSdk* channel_ = nullptr;
};

// Joins the frame (the host adds it) and delivers the simulator's due answers in the input
// phase. Constructed with a Runtime, it adds itself and removes itself when destroyed.
class SdkSystem : public FrameSystem {
 public:
  SdkSystem() = default;
  explicit SdkSystem(Runtime& rt) : rt_(&rt) { rt.AddSystem(this); }
  ~SdkSystem() override {
    if (rt_) rt_->RemoveSystem(this);
  }
  SdkSystem(const SdkSystem&) = delete;
  SdkSystem& operator=(const SdkSystem&) = delete;
  void OnInput() override { Sdk::Simulator().Update(); }

 private:
  Runtime* rt_ = nullptr;
};

}  // namespace engine::sdk
