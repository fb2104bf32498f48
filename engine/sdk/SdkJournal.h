#pragma once
// A record of every call the game makes into the publisher and channel SDKs, for the
// headless runner's dump and for tests. One shape throughout: a JSON object whose "call"
// names the operation (or whose "callback" names an answer the SDK delivered), followed by
// its arguments, e.g. {"call":"open","placement":"level_win"} and
// {"callback":"adResult","placement":"level_win","result":"success"}.
#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine::sdk {

class SdkJournal {
 public:
  // Oldest entries are dropped past this, so a game polling readiness every frame in a
  // long run without dumps cannot grow the journal without bound.
  static constexpr size_t kMaxEntries = 4096;

  void Append(nlohmann::json entry);
  // Entries since the last Drain or Clear, oldest first.
  std::vector<nlohmann::json> Entries() const { return {entries_.begin(), entries_.end()}; }
  // Returns the entries and empties the journal (the runner's dump).
  std::vector<nlohmann::json> Drain();
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  // Entries whose "call" (or "callback") equals `name`, oldest first.
  std::vector<nlohmann::json> Calls(const std::string& name) const;

 private:
  std::deque<nlohmann::json> entries_;
};

}  // namespace engine::sdk
