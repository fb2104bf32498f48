/*
 * Forwards the game's calls to the channel SDK's ad, core, pay and statistics services. The
 * service pointer is fetched again for each call and tested for null, so nothing here caches a
 * service. Without its service an action does nothing and a query returns false or an empty
 * string; Open differs in that it still answers its callback. ExitProcess bypasses the channel and
 * asks the engine to quit.
 */
#include "game/ads/ChannelAds.h"

#include "engine/core/Log.h"
#include "engine/platform/Requests.h"
#include "engine/sdk/SdkSimulator.h"

namespace {
namespace sdk = engine::sdk;
// These accessors may return null, so each result needs a test before use.
sdk::AdService* Ad() { return sdk::Sdk::Channel().Ad(); }
sdk::CoreService* Core() { return sdk::Sdk::Channel().Core(); }
sdk::PayService* Pay() { return sdk::Sdk::Channel().Pay(); }
sdk::StatisticsService* Stats() { return sdk::Sdk::Channel().Statistics(); }
// Values are passed by position, so the order x, y, width, height must be kept.
sdk::AdRect ToSdk(ChannelRect r) { return {r.x, r.y, r.width, r.height}; }
}  // namespace

bool ChannelAds::HasAdService() { return Ad() != nullptr; }

// False means either no service or no ad ready; HasAdService tells the two apart.
bool ChannelAds::IsReady(const std::string& placement) {
  sdk::AdService* ad = Ad();
  return ad && ad->IsAdReady(placement);
}

// Without a service the callback runs before Open returns, so callers must have their state set up
// before calling.
void ChannelAds::Open(const std::string& placement, std::function<void(int)> onResult) {
  sdk::AdService* ad = Ad();
  if (!ad) {
    // No ad service: answer as the channel would for an ad it cannot show, so follow-ups
    // (a restart after an interstitial) still run.
    if (onResult) onResult(NotReady);
    return;
  }
  // An empty function must not be wrapped in the lambda below, because calling it would throw
  // std::bad_function_call.
  if (!onResult) {
    ad->OpenAd(placement);
    return;
  }
  // The SDK's result reaches the game as a plain int, so its numeric values must agree with
  // ChannelAds::Result, where 0 is Success. The second SDK argument is dropped.
  ad->OpenAd(placement, [onResult = std::move(onResult)](sdk::AdResult r, const sdk::AdParam&) {
    onResult(static_cast<int>(r));
  });
}

void ChannelAds::OpenWithoutCallback(const std::string& placement) {
  if (sdk::AdService* ad = Ad()) ad->OpenAd(placement);
}

// No ad service means not allowed, whereas the built-in AdBackend allows a placement its map does
// not mention.
bool ChannelAds::MayOpenInLevel(const std::string& placement, int levelNumber) {
  sdk::AdService* ad = Ad();
  return ad && ad->IsAdOpenInLevel(placement, levelNumber);
}

void ChannelAds::Close(const std::string& placement) {
  if (sdk::AdService* ad = Ad()) ad->CloseAd(placement);
}

void ChannelAds::OpenNativeWhenReady(const std::string& placement, ChannelRect rect) {
  if (sdk::AdService* ad = Ad()) ad->OpenYsAdWhenReady(placement, ToSdk(rect));
}

void ChannelAds::OpenNativeNow(const std::string& placement, ChannelRect rect) {
  if (sdk::AdService* ad = Ad()) ad->OpenYsAd(placement, ToSdk(rect));
}

// An empty name also stands for a missing core service, so callers cannot tell the two cases
// apart.
std::string ChannelAds::ChannelName() {
  sdk::CoreService* core = Core();
  return core ? core->ChannelName() : std::string();
}

std::string ChannelAds::CustomSwitch(const std::string& name) {
  sdk::CoreService* core = Core();
  return core ? core->GetCustomSwitch(name) : std::string();
}

bool ChannelAds::HasExitDialog() {
  sdk::PayService* pay = Pay();
  return pay && pay->HasExitDialog();
}

void ChannelAds::OpenExitDialog() {
  if (sdk::PayService* pay = Pay()) pay->OpenExitDialog();
}

void ChannelAds::OpenMoreGames() {
  if (sdk::PayService* pay = Pay()) pay->OpenMoreGames();
}

// The status is dropped: Quit is called without one.
void ChannelAds::ExitProcess(int /*status*/) { engine::Requests::Quit(); }

void ChannelAds::Event(const std::string& name) {
  if (sdk::StatisticsService* s = Stats()) s->CustomEvent(name);
}

void ChannelAds::Event(const std::string& name, const std::map<std::string, std::string>& attributes) {
  if (sdk::StatisticsService* s = Stats()) s->CustomEvent(name, attributes);
}

// The statistics service takes the level as text, so level 12 is sent as "12".
void ChannelAds::LevelStarted(int level) {
  if (sdk::StatisticsService* s = Stats()) s->LevelStart(std::to_string(level));
}

void ChannelAds::LevelFinished(int level) {
  if (sdk::StatisticsService* s = Stats()) s->LevelFinish(std::to_string(level), "");
}

void ChannelAds::LevelFailed(int level) {
  if (sdk::StatisticsService* s = Stats()) s->LevelFail(std::to_string(level), "");
}
