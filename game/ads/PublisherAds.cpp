#include "game/ads/PublisherAds.h"

#include "game/ads/AdBackend.h"

namespace {
AdBackend& B() { return AdBackend::Current(); }
}  // namespace

engine::Subscription PublisherAds::OnInitialized(std::function<void()> h) {
  return B().OnPublisherInitialized(std::move(h));
}
nlohmann::json PublisherAds::RemoteSettings() { return B().RemoteSettings(); }
void PublisherAds::ShowBanner() { B().Publisher("publisherShowBanner", ""); }
void PublisherAds::HideBanner() { B().Publisher("publisherHideBanner", ""); }
void PublisherAds::ShowCrossPromo() { B().Publisher("publisherShowCrossPromo", ""); }
void PublisherAds::HideCrossPromo() { B().Publisher("publisherHideCrossPromo", ""); }
void PublisherAds::ShowInterstitial(std::function<void()> c, bool ignore) { B().ShowInterstitial(std::move(c), ignore); }
void PublisherAds::ShowRewarded(std::function<void(bool)> c, const std::string& tag) {
  B().ShowRewarded(std::move(c), tag);
}
bool PublisherAds::IsRewardedAvailable() { return B().IsRewardedAvailable(); }
