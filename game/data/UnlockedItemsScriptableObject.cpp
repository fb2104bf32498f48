/*
 * Saves the owned ids as a bare JSON array and merges a loaded array into the list. Loaded ids are
 * collected in a local vector first, so one entry of the wrong type rejects the whole record and
 * leaves the list untouched.
 */
#include "game/data/UnlockedItemsScriptableObject.h"

#include "engine/core/Log.h"
#include "game/data/JsonText.h"

DataSystem::SaveDataHolder UnlockedItemsScriptableObject::GetMyData() {
  DataSystem::JsonText::Json arr = DataSystem::JsonText::Json::array();
  for (int id : UnlockedItems) arr.push_back(id);
  return DataSystem::SaveDataHolder(kRecordName, arr.dump());
}

void UnlockedItemsScriptableObject::SetMyData(DataSystem::SaveDataHolder loadedData) {
  const auto j = DataSystem::JsonText::Parse(loadedData.jsondata);
  bool ok = j && j->is_array();
  std::vector<int> ids;
  if (ok) {
    for (const auto& e : *j) {
      if (!e.is_number_integer()) {
        ok = false;
        break;
      }
      ids.push_back(e.get<int>());
    }
  }
  if (!ok) {
    engine::Debug::LogError("UnlockedItems: saved record '" + loadedData.jsondata +
                            "' is not a list of ids; keeping the current list");
    return;
  }
  // AddId skips ids already held: loading [2, 5] into [1, 2] gives [1, 2, 5].
  for (int id : ids) AddId(id);
}
