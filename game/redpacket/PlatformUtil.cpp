/*
 * Wraps the channel's core service and caches its game parameters. GetGameConfigs stores a
 * callback and starts the request, OnGameConfigArrived marks the answer and runs that callback,
 * and GetGameParamValue then reads values through the cache. Without a core service, id queries
 * give empty strings and the open calls do nothing.
 */
#include "game/redpacket/PlatformUtil.h"

#include "engine/core/Log.h"
#include "engine/sdk/SdkSimulator.h"

namespace HongbaoStarter {

namespace {
engine::sdk::CoreService* Core() { return engine::sdk::Sdk::Channel().Core(); }

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n\v\f");
  // Text of only white space becomes empty, which GetGameParamValue treats as no value.
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n\v\f");
  return s.substr(first, last - first + 1);
}

void LogAnswer(const std::string& key, const std::string& how, const std::string& value) {
  engine::Debug::Log("PlatformUtil.GetGameParamValue(" + key + how + value);
}
}  // namespace

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
  pending_ = std::move(callback);
  isGameParamsGot_ = false;
  engine::sdk::CoreService* core = Core();
  if (!core) {
    engine::Debug::LogWarning("PlatformUtil: the channel has no core service; no game parameters");
    return;
  }
  // The callback is registered before the request starts, so an answer that comes during the call
  // is not lost.
  core->SetGameConfigCallback(&PlatformUtil::OnGameConfigArrived);
  core->InitGameConfig(version);
}

void PlatformUtil::OnGameConfigArrived(bool fetched) {
  gameConfigs_.clear();
  // This means answered, not fetched: it is set for a failed fetch too. It must precede the
  // callback, which may read parameters at once.
  isGameParamsGot_ = true;
  engine::Debug::Log(std::string("PlatformUtil: game parameters ") + (fetched ? "fetched" : "not fetched"));
  // The callback may ask for the parameters again, which replaces the pending one.
  auto callback = std::move(pending_);
  pending_ = nullptr;
  if (callback) callback(fetched);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
  // Before the answer the default is returned but not cached, so a later call can still get the
  // channel's value.
  if (!isGameParamsGot_) {
    LogAnswer(key, "): defaultValue=", defValue);
    return defValue;
  }
  if (auto it = gameConfigs_.find(key); it != gameConfigs_.end()) {
    LogAnswer(key, "): value=", it->second);
    return it->second;
  }
  engine::sdk::CoreService* core = Core();
  // Trimming lets a value such as " 1 " match a plain "1" in the caller's comparison.
  const std::string value = Trim(core ? core->GetGameConfig(key) : std::string());
  if (value.empty()) {
    // The default is cached as the key's value, so a later call with a different default still
    // gets this one until the cache is cleared.
    gameConfigs_[key] = defValue;
    LogAnswer(key, "): getValue=", value + ", set to defaultValue=" + defValue);
    return defValue;
  }
  gameConfigs_[key] = value;
  LogAnswer(key, "): getValue=", value);
  return value;
}

std::string PlatformUtil::BuyUserId() {
  engine::sdk::CoreService* core = Core();
  return core ? core->BuyUserId() : std::string();
}

std::string PlatformUtil::UserId() {
  engine::sdk::CoreService* core = Core();
  return core ? core->UserId() : std::string();
}

std::string PlatformUtil::AppId() {
  engine::sdk::CoreService* core = Core();
  return core ? core->AppId() : std::string();
}

void PlatformUtil::OpenFeedback() {
  if (engine::sdk::CoreService* core = Core()) core->OpenFeedback();
}

void PlatformUtil::OpenWebView(const std::string& url, const std::string& title) {
  if (engine::sdk::CoreService* core = Core()) core->OpenWebView(url, title);
}

void PlatformUtil::Reset() {
  isGameParamsGot_ = false;
  pending_ = nullptr;
  gameConfigs_.clear();
}

}  // namespace HongbaoStarter
