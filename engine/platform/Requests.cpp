#include "engine/platform/Requests.h"

#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

void Requests::Record(std::string entry) {
  if (journal_.size() >= kMaxJournal) journal_.erase(journal_.begin());
  journal_.push_back(std::move(entry));
}

std::vector<std::string> Requests::DrainJournal() {
  std::vector<std::string> out;
  out.swap(journal_);
  return out;
}

bool Requests::LaunchBrowser(const std::string& url) {
  // Only web addresses, and never as an option: the URL comes from channel parameters.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    Debug::LogWarning("Requests: not opening \"" + url + "\": only http and https pages open");
    return false;
  }
  for (const char c : url) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      Debug::LogWarning("Requests: not opening a page address with control characters");
      return false;
    }
  }
  // posix_spawnp with an argument vector: no shell sees the address.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Debug::LogWarning("Requests: xdg-open could not be started");
    return false;
  }
  // xdg-open hands the page to the browser and ends soon; reap it off the main thread.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

void Requests::OpenURL(const std::string& url) {
  Record(nlohmann::json{{"request", "openUrl"}, {"url", url}}.dump());
  if (!acting_) return;
  if (!allowOpenUrl_) {
    Debug::Log("Requests: opening web pages is off; page " + url + " recorded only");
    return;
  }
  LaunchBrowser(url);
}

void Requests::OpenMoreGames() {
  Record(R"({"request":"moreGames"})");
  if (acting_ && moreGames_) moreGames_();
}

void Requests::ShowExitDialog() {
  Record(R"({"request":"exitDialog"})");
  if (acting_ && exitDialog_) exitDialog_();
}

void Requests::Quit() {
  Record(R"({"request":"quit"})");
  quit_ = true;
}

}  // namespace engine
