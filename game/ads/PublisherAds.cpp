/*
 * Passes each call straight to the publisher SDK object, with no state, checks or ordering of its
 * own.
 */
#include "game/ads/PublisherAds.h"

#include "engine/sdk/SdkSimulator.h"

namespace {
// Fetched on each call, so no reference to the SDK is kept here.
engine::sdk::PublisherSdk& P() { return engine::sdk::Sdk::Publisher(); }
}  // namespace

engine::Subscription PublisherAds::OnInitialized(std::function<void()> handler) {
  return P().onInitialized.Subscribe(std::move(handler));
}
bool PublisherAds::IsInitialized() { return P().IsInitialized(); }
nlohmann::json PublisherAds::RemoteSettings() { return P().RemoteSettings(); }
void PublisherAds::ShowBanner() { P().ShowBanner(); }
void PublisherAds::HideBanner() { P().HideBanner(); }
void PublisherAds::ShowCrossPromo() { P().ShowCrossPromo(); }
void PublisherAds::HideCrossPromo() { P().HideCrossPromo(); }
// The callback is moved on unwrapped: a completion delivered twice would reach the caller twice.
void PublisherAds::ShowInterstitial(std::function<void()> done, bool ignoreConditions) {
  P().ShowInterstitial(std::move(done), ignoreConditions);
}
void PublisherAds::ShowRewarded(std::function<void(bool)> done, const std::string& tag) {
  P().ShowRewardedVideo(std::move(done), tag);
}
bool PublisherAds::IsRewardedAvailable() { return P().IsRewardedVideoAvailable(); }
