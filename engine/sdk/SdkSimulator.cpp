/*
 * Plays the part of both the publisher and the channel SDK from the values in config_, and
 * journals the requests and their answers. An ad answer is not given inside the request: Schedule
 * stores a closure in pending_, and Update moves out the due ones and runs them in order. With a
 * presenter set and no forced result, the overlay decides the outcome, and its report still passes
 * through Schedule. Reset bumps generation_ and empties openAds_, which is how late reports are
 * recognised and dropped. Callbacks arrive only while Update keeps being called.
 */
#include "engine/sdk/SdkSimulator.h"

#include <algorithm>

#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::sdk {

namespace {

double Now() { return Time::realtimeSinceStartupAsDouble(); }

// Tries the exact name, then "*", then the fallback: in the built-in ready table level_fail_mfzs
// gives false, while level_win falls to "*" and gives true. The result may refer to the fallback
// argument itself, so a caller passing a temporary must copy the value at once, as the callers
// here do.
template <class T>
const T& Lookup(const std::map<std::string, T>& table, const std::string& name, const T& fallback) {
  if (const auto it = table.find(name); it != table.end()) return it->second;
  if (const auto it = table.find("*"); it != table.end()) return it->second;
  return fallback;
}

// Setting "*" means every placement, so it drops the per-placement entries.
template <class T>
void SetEntry(std::map<std::string, T>& table, const std::string& name, const T& value) {
  // After SetReady("*", true) the built-in false for level_fail_mfzs is gone too; left in place,
  // it would still win over "*" in Lookup.
  if (name == "*") table.clear();
  table[name] = value;
}

nlohmann::json RectJson(const AdRect& r) { return {r.x, r.y, r.width, r.height}; }

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

SdkSimulator& Sdk::Simulator() {
  static SdkSimulator simulator;
  return simulator;
}

SdkSimulator::SdkSimulator() = default;
SdkSimulator::~SdkSimulator() = default;

void SdkSimulator::Reset() {
  // Overlay callbacks remember the generation they were created in, so this makes them drop their
  // reports. nextOpenId_ and nextSeq_ keep counting, so an old open id does not match an ad opened
  // afterwards, and presenter_ stays installed.
  ++generation_;
  config_ = SdkConfig{};
  journal_.Clear();
  // Waiting answers are destroyed without being run, so their callers hear nothing.
  pending_.clear();
  openAds_.clear();
  adCallbacks_.clear();
  shown_.clear();
  waitingNative_.clear();
  configCallback_ = nullptr;
  paramsFetched_ = false;
  initialized_ = false;
  clockStart_ = -1;
  publisherBanner_ = false;
  adAvailable_ = coreAvailable_ = payAvailable_ = statisticsAvailable_ = true;
  onInitialized.Clear();
}

bool SdkSimulator::Configure(const nlohmann::json& config) {
  Reset();
  return config_.Apply(config);
}

bool SdkSimulator::ConfigureFromText(const std::string& text) {
  // Runs before the parse, so malformed text leaves the defaults and not the previous
  // configuration.
  Reset();
  std::string why;
  const auto j = JsonInput::Parse(text, &why);
  if (!j) {
    Debug::LogWarning("SDK configuration " + why + "; using the defaults");
    return false;
  }
  return config_.Apply(*j);
}

// Readiness is looked up at each use, so turning it on also lets a native ad in waitingNative_
// appear at the next Update.
void SdkSimulator::SetReady(const std::string& placement, bool ready) {
  SetEntry(config_.ads.ready, placement, ready);
}

void SdkSimulator::SetResult(const std::string& placement, AdResult result) {
  SetEntry(config_.ads.result, placement, result);
  // A new "*" result replaces the earlier forced names: forcing level_win and then "*" leaves just
  // "*" in the set.
  if (placement == "*") config_.ads.resultForced.clear();
  config_.ads.resultForced.insert(placement);
}

void SdkSimulator::SetStageAllowed(const std::string& placement, bool allowed) {
  SetEntry(config_.ads.stageAllowed, placement, allowed);
}

void SdkSimulator::SetSwitch(const std::string& name, const std::string& value) {
  config_.core.switches[name] = value;
}
void SdkSimulator::SetParam(const std::string& name, const std::string& value) {
  config_.core.params[name] = value;
}

std::string SdkSimulator::SetRemote(const std::string& field, const std::string& value) {
  // A value that is not JSON is the text itself; one past the limits is refused.
  if (auto problem = JsonInput::LimitProblem(value)) return "sdk remote " + field + ": the value " + *problem;
  // With exceptions off, a failed parse yields a discarded value: 3 is stored as a number, while
  // level_a does not parse and is stored as a string.
  nlohmann::json v = nlohmann::json::parse(value, nullptr, false);
  if (v.is_discarded()) v = value;
  // Indexing by key throws on an array or a number, so a remote of another type is first replaced
  // by an empty object.
  if (!config_.publisher.remote.is_object()) config_.publisher.remote = nlohmann::json::object();
  config_.publisher.remote[field] = std::move(v);
  return {};
}

void SdkSimulator::SetRewardedWatched(bool watched) {
  config_.publisher.rewardedWatched = watched;
  // Makes ShowRewardedVideo use the configured answer even when a presenter is set.
  config_.publisher.rewardedForced = true;
}

void SdkSimulator::SetServiceAvailable(const std::string& service, bool available) {
  if (service == "ad")
    adAvailable_ = available;
  else if (service == "core")
    coreAvailable_ = available;
  else if (service == "pay")
    payAvailable_ = available;
  else if (service == "statistics")
    statisticsAvailable_ = available;
  else
    Debug::LogWarning("SDK simulator: no service named " + service);
}

std::string SdkSimulator::ApplyCommand(const std::string& what, const std::string& name,
                                       const std::string& value) {
  if (name.empty()) return "sdk " + what + " needs a name";
  if (what == "ready" || what == "stageAllowed") {
    if (value != "true" && value != "false") return "sdk " + what + " takes true or false";
    if (what == "ready")
      SetReady(name, value == "true");
    else
      SetStageAllowed(name, value == "true");
  } else if (what == "result") {
    AdResult r;
    if (!ParseAdResult(value, r)) return "sdk result takes success, failed or notready";
    SetResult(name, r);
  } else if (what == "switch") {
    SetSwitch(name, value);
  } else if (what == "param") {
    SetParam(name, value);
  } else if (what == "remote") {
    // This setter can refuse a value itself, so its message is passed on; empty still means
    // applied.
    return SetRemote(name, value);
  } else {
    return "unknown sdk setting " + what;
  }
  return {};
}

void SdkSimulator::StartClock() {
  const double now = Now();
  // A new Runtime starts its clock at zero again; the simulator outlives it.
  if (clockStart_ < 0 || now < clockStart_) clockStart_ = now;
}

void SdkSimulator::Schedule(double delay, std::function<void()> deliver) {
  // A negative delay counts as zero: at time 3.0, a delay of 0.5 is due at 3.5 and a delay of -1
  // at 3.0.
  pending_.push_back({Now() + std::max(0.0, delay), nextSeq_++, std::move(deliver)});
}

void SdkSimulator::Update() {
  StartClock();
  const double now = Now();
  // The delay counts from the first Update after a Reset, not from program start: with 0.2 and a
  // first Update at 5.0, initialisation comes in the first Update from 5.2 on.
  if (!initialized_ && config_.publisher.initDelay >= 0 && now - clockStart_ >= config_.publisher.initDelay) {
    // Set before subscribers run, so one that calls RemoteSettings from its handler already gets
    // the remote values.
    initialized_ = true;
    journal_.Append({{"callback", "initialized"}});
    onInitialized.Invoke();
  }

  for (auto it = waitingNative_.begin(); it != waitingNative_.end();) {
    if (ReadyOf(it->first)) {
      shown_[it->first] = it->second;
      journal_.Append(
          {{"callback", "nativeShown"}, {"placement", it->first}, {"rect", RectJson(it->second)}});
      it = waitingNative_.erase(it);
    } else {
      ++it;
    }
  }

  // Answers asked for during delivery wait for the next frame, so nothing loops.
  const uint64_t limit = nextSeq_;
  // Due answers are moved out before the first one runs, because a handler may call Schedule and
  // grow pending_, which would invalidate the iterators of a loop over it.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now && it->seq < limit) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // std::sort does not keep equal elements in order, so seq breaks ties. An answer due at 0.5 with
  // seq 9 runs before one due at 1.0 with seq 7.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& p : due) p.deliver();
}

bool SdkSimulator::ReadyOf(const std::string& placement) const {
  return Lookup(config_.ads.ready, placement, true);
}

AdResult SdkSimulator::ResultOf(const std::string& placement) const {
  return Lookup(config_.ads.result, placement, AdResult::Success);
}

bool SdkSimulator::ResultForced(const std::string& placement) const {
  const auto& forced = config_.ads.resultForced;
  if (forced.count(placement)) return true;
  // "*" counts only for a placement without its own result, matching ResultOf, which would pick
  // that own entry over "*".
  return !config_.ads.result.count(placement) && forced.count("*");
}

// ---- publisher -------------------------------------------------------------------------

nlohmann::json SdkSimulator::RemoteSettings() {
  // Callers get an empty object until initialisation, so they can look up fields without first
  // checking for null.
  const bool delivered =
      initialized_ && config_.publisher.remoteDelivered && config_.publisher.remote.is_object();
  journal_.Append({{"call", "remoteSettings"}, {"delivered", delivered}});
  return delivered ? config_.publisher.remote : nlohmann::json::object();
}

void SdkSimulator::ShowBanner() {
  journal_.Append({{"call", "showBanner"}});
  publisherBanner_ = true;
}

void SdkSimulator::HideBanner() {
  journal_.Append({{"call", "hideBanner"}});
  publisherBanner_ = false;
}

void SdkSimulator::ShowCrossPromo() { journal_.Append({{"call", "showCrossPromo"}}); }
void SdkSimulator::HideCrossPromo() { journal_.Append({{"call", "hideCrossPromo"}}); }

void SdkSimulator::ShowInterstitial(std::function<void()> done, bool ignoreConditions) {
  journal_.Append({{"call", "showInterstitial"}, {"ignoreConditions", ignoreConditions}});
  // The overlay is not consulted here, and ignoreConditions is recorded without changing the
  // outcome.
  Schedule(config_.ads.latency, [this, done = std::move(done)] {
    journal_.Append({{"callback", "interstitialClosed"}});
    if (done) done();
  });
}

void SdkSimulator::ShowRewardedVideo(std::function<void(bool)> done, const std::string& tag) {
  journal_.Append({{"call", "showRewardedVideo"}, {"tag", tag}});
  // One answer per request, whoever ends it (the overlay may report more than once).
  auto answered = std::make_shared<bool>(false);
  // The closure is copied into each scheduled answer, so the flag sits behind a shared pointer
  // that the copies have in common.
  auto finish = [this, tag, answered, done = std::move(done)](bool watched) {
    if (*answered) return;
    *answered = true;
    journal_.Append({{"callback", "rewardedVideo"}, {"tag", tag}, {"watched", watched}});
    if (done) done(watched);
  };
  if (!config_.publisher.rewardedAvailable) {
    Schedule(0, [finish] { finish(false); });
  } else if (presenter_ && !config_.publisher.rewardedForced) {
    presenter_->Present(tag, AdKind::RewardedVideo, [this, finish, gen = generation_](bool watched) {
      // The report is queued and not run inside the overlay's own call, so the game hears it from
      // Update like other answers.
      if (gen == generation_) Schedule(0, [finish, watched] { finish(watched); });
    });
  } else {
    // The outcome is captured now; a later SetRewardedWatched affects only later requests.
    Schedule(config_.ads.latency, [finish, watched = config_.publisher.rewardedWatched] { finish(watched); });
  }
}

bool SdkSimulator::IsRewardedVideoAvailable() {
  journal_.Append({{"call", "isRewardedVideoAvailable"}, {"available", config_.publisher.rewardedAvailable}});
  return config_.publisher.rewardedAvailable;
}

// ---- channel ad service ------------------------------------------------------------------

bool SdkSimulator::IsAdReady(const std::string& placement) {
  const bool ready = ReadyOf(placement);
  journal_.Append({{"call", "isReady"}, {"placement", placement}, {"ready", ready}});
  return ready;
}

void SdkSimulator::OpenAd(const std::string& placement, AdCallback onResult) {
  journal_.Append({{"call", "open"}, {"placement", placement}});
  const int id = ++nextOpenId_;
  // A ready banner is shown at once and stays until CloseAd. Without a callback nothing more is
  // owed, so no id is registered; with one, the call goes on to schedule a result.
  if (config_.ads.banners.count(placement)) {
    if (ReadyOf(placement)) shown_[placement] = AdRect{};
    if (!onResult) return;
  }
  openAds_.insert(id);
  // An open without a callback still keeps its id in openAds_, so its result reaches the journal.
  if (onResult) adCallbacks_[id] = std::move(onResult);

  // The order of the cases matters: an ad that is not ready never reaches the overlay, and a
  // banner skips it too. The configured result is used when no presenter is set or the result was
  // forced.
  if (!ReadyOf(placement)) {
    Schedule(0, [this, id, placement] { DeliverAd(id, placement, AdResult::NotReady); });
  } else if (config_.ads.banners.count(placement)) {
    Schedule(config_.ads.latency, [this, id, placement] { DeliverAd(id, placement, AdResult::Success); });
  } else if (presenter_ && !ResultForced(placement)) {
    // The name's ending picks the overlay kind: level_fail_mfzs is shown as a rewarded video,
    // level_win as an interstitial.
    const AdKind kind = EndsWith(placement, "_mfzs") ? AdKind::RewardedVideo : AdKind::Interstitial;
    presenter_->Present(placement, kind, [this, id, placement, gen = generation_](bool watched) {
      if (gen != generation_) return;
      Schedule(0, [this, id, placement, watched] {
        DeliverAd(id, placement, watched ? AdResult::Success : AdResult::Failed);
      });
    });
  } else {
    // Result and latency are fixed at opening, so changing them while the answer waits has no
    // effect on this ad.
    const AdResult result = ResultOf(placement);
    Schedule(config_.ads.latency, [this, id, placement, result] { DeliverAd(id, placement, result); });
  }
}

void SdkSimulator::DeliverAd(int openId, const std::string& placement, AdResult result) {
  // Each open is answered once: a second answer (a late overlay report, an answer from
  // before a Reset) finds its id gone.
  if (!openAds_.erase(openId)) return;
  AdCallback cb;
  if (const auto it = adCallbacks_.find(openId); it != adCallbacks_.end()) {
    // Taken out of the map before it is called, since the handler may open another ad and change
    // adCallbacks_.
    cb = std::move(it->second);
    adCallbacks_.erase(it);
  }
  journal_.Append({{"callback", "adResult"}, {"placement", placement}, {"result", AdResultName(result)}});
  if (cb) cb(result, AdParam{placement, openId});
}

// The level is only journaled; the answer depends on the placement alone.
bool SdkSimulator::IsAdOpenInLevel(const std::string& placement, int level) {
  const bool allowed = Lookup(config_.ads.stageAllowed, placement, true);
  journal_.Append(
      {{"call", "stageAllowed"}, {"placement", placement}, {"level", level}, {"allowed", allowed}});
  return allowed;
}

void SdkSimulator::OpenYsAd(const std::string& placement, const AdRect& rect) {
  const bool ready = ReadyOf(placement);
  journal_.Append(
      {{"call", "openNative"}, {"placement", placement}, {"rect", RectJson(rect)}, {"shown", ready}});
  // An ad that is not ready is dropped here, not queued as in OpenYsAdWhenReady.
  if (ready) shown_[placement] = rect;
}

void SdkSimulator::OpenYsAdWhenReady(const std::string& placement, const AdRect& rect) {
  journal_.Append({{"call", "openNativeWhenReady"}, {"placement", placement}, {"rect", RectJson(rect)}});
  if (ReadyOf(placement))
    shown_[placement] = rect;
  else
    waitingNative_[placement] = rect;
}

void SdkSimulator::CloseAd(const std::string& placement) {
  journal_.Append({{"call", "close"}, {"placement", placement}});
  shown_.erase(placement);
  // Without this, a native ad closed while still waiting would appear once its placement became
  // ready. An answer still owed to OpenAd is not cancelled by closing.
  waitingNative_.erase(placement);
}

}  // namespace engine::sdk
