/*
 * Holds the current backend in one process-wide slot and implements the built-in one. The built-in
 * methods answer from the public maps and flags and add entries to the journal, so a test sets
 * those fields first and reads the journal afterwards. Callbacks run inside the call that received
 * them, except results of Open while holdResults is set, which wait for DeliverPending.
 */
#include "game/ads/AdBackend.h"

namespace {
// Built on first use, so there is no dependence on the order in which static objects are
// initialised.
std::unique_ptr<AdBackend>& Slot() {
  static std::unique_ptr<AdBackend> b = std::make_unique<AdBackend>();
  return b;
}
}  // namespace

AdBackend& AdBackend::Current() { return *Slot(); }

// The previous backend is destroyed here with its journal, pending results and subscriber list, so
// a reference taken from Current() must not be kept across an Install.
void AdBackend::Install(std::unique_ptr<AdBackend> b) { Slot() = b ? std::move(b) : std::make_unique<AdBackend>(); }

bool AdBackend::IsReady(const std::string& placement) {
  // An exact name wins over "*", which wins over the fallback: with {"*": false, "banner": true},
  // "banner" is ready and "pause" is not.
  const bool r = Lookup(ready, placement, true);
  journal.push_back({{"call", "isReady"}, {"placement", placement}, {"ready", r}});
  return r;
}

void AdBackend::Open(const std::string& placement, std::function<void(int)> onResult) {
  journal.push_back({{"call", "open"}, {"placement", placement}});
  if (!onResult) return;
  // The result is fixed when the ad opens; changing the map later does not alter a result already
  // held.
  const int r = Lookup(result, placement, static_cast<int>(ChannelAds::Success));
  auto deliver = [onResult = std::move(onResult), r] { onResult(r); };
  if (holdResults) {
    pending.push_back(std::move(deliver));
  } else {
    deliver();
  }
}

void AdBackend::DeliverPending() {
  // The list is moved out before any callback runs, so a callback that opens another ad adds to a
  // fresh list instead of the one being iterated. With holdResults still set, that new result
  // waits for the next DeliverPending.
  auto batch = std::move(pending);
  pending.clear();
  for (auto& f : batch) f();
}

bool AdBackend::MayOpenInLevel(const std::string& placement, int levelNumber) {
  const bool ok = Lookup(stageAllowed, placement, true);
  journal.push_back({{"call", "stageControl"}, {"placement", placement}, {"level", levelNumber}, {"allowed", ok}});
  return ok;
}

void AdBackend::Close(const std::string& placement) {
  journal.push_back({{"call", "close"}, {"placement", placement}});
}

void AdBackend::OpenNative(const std::string& placement, ChannelRect rect, bool whenReady) {
  journal.push_back({{"call", whenReady ? "openNativeWhenReady" : "openNative"},
                     {"placement", placement},
                     {"rect", {rect.x, rect.y, rect.width, rect.height}}});
}

std::string AdBackend::CustomSwitch(const std::string& name) {
  auto it = switches.find(name);
  return it == switches.end() ? "" : it->second;
}

void AdBackend::OpenExitDialog() { journal.push_back({{"call", "exitDialog"}}); }

void AdBackend::ExitProcess(int status) {
  journal.push_back({{"call", "exit"}, {"status", status}});
  // Only recorded: the process keeps running and the caller gets control back.
  exitStatus = status;
}

void AdBackend::Event(const std::string& name, const std::map<std::string, std::string>& attributes) {
  nlohmann::json e{{"call", "statistics"}, {"event", name}};
  if (!attributes.empty()) e["attributes"] = attributes;
  journal.push_back(std::move(e));
}

void AdBackend::Level(const std::string& what, int level) {
  // The level is journaled as text, so level 3 appears as "3", while MayOpenInLevel journals a
  // number.
  journal.push_back({{"call", what}, {"level", std::to_string(level)}});
}

engine::Subscription AdBackend::OnPublisherInitialized(std::function<void()> handler) {
  return publisherInitialized.Subscribe(std::move(handler));
}

void AdBackend::Publisher(const std::string& call, const std::string& tag) {
  nlohmann::json e{{"call", call}};
  if (!tag.empty()) e["tag"] = tag;
  journal.push_back(std::move(e));
}

void AdBackend::ShowInterstitial(std::function<void()> onCompleted, bool ignoreConditions) {
  journal.push_back({{"call", "publisherInterstitial"}, {"ignoreConditions", ignoreConditions}});
  if (onCompleted) onCompleted();
}

void AdBackend::ShowRewarded(std::function<void(bool)> onCompleted, const std::string& tag) {
  journal.push_back({{"call", "publisherRewarded"}, {"tag", tag}});
  // The outcome comes from rewardedWatched alone; rewardedAvailable is not consulted.
  if (onCompleted) onCompleted(rewardedWatched);
}
