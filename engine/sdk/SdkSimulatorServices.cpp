// The simulator's core, pay and statistics services. Pages and dialogs go through the
// platform's requests, which the window acts on and headless runs only record.
#include "engine/platform/Requests.h"
#include "engine/sdk/SdkSimulator.h"

namespace engine::sdk {

// ---- core ----------------------------------------------------------------------------------

std::string SdkSimulator::ChannelName() {
  journal_.Append({{"call", "channelName"}, {"value", config_.channel}});
  return config_.channel;
}

// An unknown switch reads as an empty string, so neither the caller nor the journal can tell it
// from one set to empty.
std::string SdkSimulator::GetCustomSwitch(const std::string& name) {
  const auto it = config_.core.switches.find(name);
  const std::string value = it != config_.core.switches.end() ? it->second : std::string();
  journal_.Append({{"call", "switch"}, {"name", name}, {"value", value}});
  return value;
}

void SdkSimulator::SetGameConfigCallback(std::function<void(bool)> onArrived) {
  journal_.Append({{"call", "setGameConfigCallback"}});
  // There is one handler at a time, and a new one replaces it. It is looked up when the answer is
  // delivered, so registering after InitGameConfig still works as long as the answer is pending.
  configCallback_ = std::move(onArrived);
}

void SdkSimulator::InitGameConfig(int version) {
  journal_.Append({{"call", "initGameConfig"}, {"version", version}});
  // A negative delay is a channel that never answers.
  if (config_.core.paramsDelay < 0) return;
  // Each request queues its own answer, so two calls give two callbacks. The delay is fixed here,
  // while paramsDelivered is read at delivery, so a change made in between counts.
  Schedule(config_.core.paramsDelay, [this] {
    // Set before the handler runs, so that GetGameConfig called from inside it already returns the
    // parameters. A later answer with paramsDelivered false hides them again.
    paramsFetched_ = config_.core.paramsDelivered;
    journal_.Append({{"callback", "gameConfig"}, {"fetched", paramsFetched_}});
    // A copy: the handler may register a new handler or ask again.
    if (auto cb = configCallback_) cb(paramsFetched_);
  });
}

// Parameters stay hidden until a fetch has succeeded: hbsh reads as empty before that and as "0"
// afterwards with the built-in values. A name missing from the table also reads as empty.
std::string SdkSimulator::GetGameConfig(const std::string& name) {
  std::string value;
  if (paramsFetched_)
    if (const auto it = config_.core.params.find(name); it != config_.core.params.end()) value = it->second;
  journal_.Append({{"call", "gameConfig"}, {"name", name}, {"value", value}});
  return value;
}

std::string SdkSimulator::BuyUserId() {
  journal_.Append({{"call", "buyUserId"}, {"value", config_.core.buyUserId}});
  return config_.core.buyUserId;
}

std::string SdkSimulator::UserId() {
  journal_.Append({{"call", "userId"}, {"value", config_.core.userId}});
  return config_.core.userId;
}

std::string SdkSimulator::AppId() {
  journal_.Append({{"call", "appId"}, {"value", config_.core.appId}});
  return config_.core.appId;
}

void SdkSimulator::OpenFeedback() {
  journal_.Append({{"call", "openFeedback"}});
  // With no address configured, which is the default, the call is journaled but no page is
  // requested. The privacy and agreement pages follow the same rule.
  if (!config_.core.feedbackUrl.empty()) Requests::OpenURL(config_.core.feedbackUrl);
}

void SdkSimulator::OpenPrivacyPolicy() {
  journal_.Append({{"call", "openPrivacyPolicy"}});
  if (!config_.core.privacyUrl.empty()) Requests::OpenURL(config_.core.privacyUrl);
}

void SdkSimulator::OpenUserAgreement() {
  journal_.Append({{"call", "openUserAgreement"}});
  if (!config_.core.agreementUrl.empty()) Requests::OpenURL(config_.core.agreementUrl);
}

void SdkSimulator::OpenWebView(const std::string& url, const std::string& title) {
  // The title goes no further than the journal; the page request carries the address alone.
  journal_.Append({{"call", "openWebView"}, {"url", url}, {"title", title}});
  Requests::OpenURL(url);
}

// ---- pay -----------------------------------------------------------------------------------

bool SdkSimulator::HasExitDialog() {
  journal_.Append({{"call", "hasExitDialog"}, {"value", config_.pay.hasExitDialog}});
  return config_.pay.hasExitDialog;
}

// Does not look at hasExitDialog, so a caller that cares must ask HasExitDialog first.
void SdkSimulator::OpenExitDialog() {
  journal_.Append({{"call", "openExitDialog"}});
  Requests::ShowExitDialog();
}

void SdkSimulator::OpenMoreGames() {
  journal_.Append({{"call", "openMoreGames"}});
  Requests::OpenMoreGames();
}

// ---- statistics ----------------------------------------------------------------------------

void SdkSimulator::CustomEvent(const std::string& name) {
  // Both overloads journal under the same "statistics" name, so Calls("statistics") finds either
  // kind.
  journal_.Append({{"call", "statistics"}, {"event", name}});
}

void SdkSimulator::CustomEvent(const std::string& name,
                               const std::map<std::string, std::string>& attributes) {
  // The map becomes a nested JSON object of strings; an empty map still writes the "attributes"
  // key, unlike the overload without attributes.
  journal_.Append({{"call", "statistics"}, {"event", name}, {"attributes", attributes}});
}

void SdkSimulator::LevelStart(const std::string& level) {
  journal_.Append({{"call", "levelStart"}, {"level", level}});
}

void SdkSimulator::LevelFinish(const std::string& level, const std::string& score) {
  // Level and score are kept as the text given, so a test has to compare with "3" and not with the
  // number 3.
  journal_.Append({{"call", "levelFinish"}, {"level", level}, {"score", score}});
}

void SdkSimulator::LevelFail(const std::string& level, const std::string& score) {
  journal_.Append({{"call", "levelFail"}, {"level", level}, {"score", score}});
}

}  // namespace engine::sdk
