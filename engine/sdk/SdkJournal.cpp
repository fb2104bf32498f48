/*
 * Keeps the newest SDK call and callback records in a bounded queue, handed out whole by draining
 * or filtered by name.
 */
#include "engine/sdk/SdkJournal.h"

namespace engine::sdk {

void SdkJournal::Append(nlohmann::json entry) {
  entries_.push_back(std::move(entry));
  while (entries_.size() > kMaxEntries) entries_.pop_front();
}

std::vector<nlohmann::json> SdkJournal::Drain() {
  std::vector<nlohmann::json> out(std::make_move_iterator(entries_.begin()),
                                  std::make_move_iterator(entries_.end()));
  // Moving leaves the deque full of moved-from values, which size() would still count without this
  // clear.
  entries_.clear();
  return out;
}

std::vector<nlohmann::json> SdkJournal::Calls(const std::string& name) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : entries_) {
    const auto call = e.find("call");
    const auto cb = e.find("callback");
    if ((call != e.end() && *call == name) || (cb != e.end() && *cb == name)) out.push_back(e);
  }
  return out;
}

}  // namespace engine::sdk
