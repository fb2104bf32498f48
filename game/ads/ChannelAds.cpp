#include "game/ads/ChannelAds.h"

#include "game/ads/AdBackend.h"

namespace {
AdBackend& B() { return AdBackend::Current(); }
}  // namespace

bool ChannelAds::HasAdService() { return B().HasAdService(); }
bool ChannelAds::IsReady(const std::string& p) { return B().IsReady(p); }
void ChannelAds::Open(const std::string& p, std::function<void(int)> r) { B().Open(p, std::move(r)); }
void ChannelAds::OpenWithoutCallback(const std::string& p) { B().Open(p, nullptr); }
bool ChannelAds::MayOpenInLevel(const std::string& p, int n) { return B().MayOpenInLevel(p, n); }
void ChannelAds::Close(const std::string& p) { B().Close(p); }
void ChannelAds::OpenNativeWhenReady(const std::string& p, ChannelRect r) { B().OpenNative(p, r, true); }
void ChannelAds::OpenNativeNow(const std::string& p, ChannelRect r) { B().OpenNative(p, r, false); }
std::string ChannelAds::ChannelName() { return B().ChannelName(); }
std::string ChannelAds::CustomSwitch(const std::string& n) { return B().CustomSwitch(n); }
bool ChannelAds::HasExitDialog() { return B().HasExitDialog(); }
void ChannelAds::OpenExitDialog() { B().OpenExitDialog(); }
void ChannelAds::ExitProcess(int status) { B().ExitProcess(status); }
void ChannelAds::Event(const std::string& n) { B().Event(n, {}); }
void ChannelAds::Event(const std::string& n, const std::map<std::string, std::string>& a) { B().Event(n, a); }
void ChannelAds::LevelStarted(int level) { B().Level("levelStart", level); }
void ChannelAds::LevelFinished(int level) { B().Level("levelFinish", level); }
void ChannelAds::LevelFailed(int level) { B().Level("levelFail", level); }
