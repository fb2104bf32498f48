#pragma once
// What ChannelAds and PublisherAds forward to. The installed backend is the SDK layer; the
// built-in one answers like a channel with every ad ready and completed at once, and keeps
// a journal of the calls in the SDK journal's shape ({"call": ..., "placement": ...}).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Delegate.h"
#include "game/ads/ChannelAds.h"

class AdBackend {
 public:
  virtual ~AdBackend() = default;
  // Channel ad service.
  virtual bool HasAdService() { return true; }
  virtual bool IsReady(const std::string& placement);
  virtual void Open(const std::string& placement, std::function<void(int)> onResult);
  virtual bool MayOpenInLevel(const std::string& placement, int levelNumber);
  virtual void Close(const std::string& placement);
  virtual void OpenNative(const std::string& placement, ChannelRect rect, bool whenReady);
  // Channel core, pay and statistics services.
  virtual std::string ChannelName() { return channel; }
  virtual std::string CustomSwitch(const std::string& name);
  virtual bool HasExitDialog() { return hasExitDialog; }
  virtual void OpenExitDialog();
  virtual void ExitProcess(int status);
  virtual void Event(const std::string& name, const std::map<std::string, std::string>& attributes);
  virtual void Level(const std::string& what, int level);
  // Publisher SDK.
  virtual engine::Subscription OnPublisherInitialized(std::function<void()> handler);
  virtual nlohmann::json RemoteSettings() { return remote; }
  virtual void Publisher(const std::string& call, const std::string& tag);
  virtual void ShowInterstitial(std::function<void()> onCompleted, bool ignoreConditions);
  virtual void ShowRewarded(std::function<void(bool)> onCompleted, const std::string& tag);
  virtual bool IsRewardedAvailable() { return rewardedAvailable; }

  static AdBackend& Current();
  // Installs `b` (the SDK layer, or a test's backend); null returns to the built-in one.
  static void Install(std::unique_ptr<AdBackend> b);

  // The built-in backend's answers.
  std::string channel;
  std::map<std::string, bool> ready;  // "*" for the rest; true when absent
  std::map<std::string, int> result;  // ChannelAds::Result; Success when absent
  std::map<std::string, bool> stageAllowed;
  std::map<std::string, std::string> switches{{"vlogo", "0"}};
  bool hasExitDialog = false;
  bool rewardedAvailable = true;
  bool rewardedWatched = true;
  nlohmann::json remote = nlohmann::json::object();
  // Results are held until DeliverPending when set, to test late and missing results.
  bool holdResults = false;
  std::vector<std::function<void()>> pending;
  void DeliverPending();
  engine::Delegate<void()> publisherInitialized;
  std::vector<nlohmann::json> journal;
  int exitStatus = -1;

 protected:
  template <class V>
  static V Lookup(const std::map<std::string, V>& m, const std::string& key, V fallback) {
    if (auto it = m.find(key); it != m.end()) return it->second;
    if (auto it = m.find("*"); it != m.end()) return it->second;
    return fallback;
  }
};
