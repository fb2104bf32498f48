#include "game/data/DataCenter.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/data/JsonText.h"

namespace DataSystem {

namespace {

// One stored entry, or nullopt where the entry is not a {name, jsondata} pair of strings.
using StoredEntry = std::optional<SaveDataHolder>;

std::optional<std::vector<StoredEntry>> ParseDocument(const std::string& text) {
  std::string why;
  const auto doc = JsonText::Parse(text, &why);
  if (!doc) {
    engine::Debug::LogError("DataCenter: saved document " + why + "; keeping the current values");
    return std::nullopt;
  }
  const auto it = doc->is_object() ? doc->find("saveDataHolders") : doc->end();
  if (!doc->is_object() || it == doc->end() || !it->is_array()) {
    engine::Debug::LogError(
        "DataCenter: saved document has no \"saveDataHolders\" list; keeping the current values");
    return std::nullopt;
  }
  std::vector<StoredEntry> out;
  out.reserve(it->size());
  for (const auto& e : *it) {
    const auto n = e.is_object() ? e.find("name") : e.end();
    const auto d = e.is_object() ? e.find("jsondata") : e.end();
    if (!e.is_object() || n == e.end() || d == e.end() || !n->is_string() || !d->is_string()) {
      engine::Debug::LogError("DataCenter: saved entry " + std::to_string(out.size()) +
                              " is not a record; its container keeps its value");
      out.emplace_back(std::nullopt);
      continue;
    }
    out.emplace_back(SaveDataHolder(n->get<std::string>(), d->get<std::string>()));
  }
  return out;
}

}  // namespace

void DataCenter::Awake() {
  for (size_t i = 0; i < dataContainers.size(); ++i)
    if (!dataContainers[i])
      engine::Debug::LogError("DataCenter: '" + gameObject().name() + "' dataContainers[" +
                              std::to_string(i) + "] is missing; its stored record is kept as it is");
  if (engine::PlayerPrefs::GetInt(kFreshBuildKey, 0) != 0) {
    LoadUsingSaveDataHolder();
  } else {
    ResetData();
    engine::PlayerPrefs::SetInt(kFreshBuildKey, 1);
  }
}

std::string DataCenter::Serialize(const DataRaw& raw) {
  JsonText::Json holders = JsonText::Json::array();
  for (const auto& h : raw.saveDataHolders) {
    JsonText::Json e;
    e["name"] = h.name;
    e["jsondata"] = h.jsondata;
    holders.push_back(std::move(e));
  }
  JsonText::Json doc;
  doc["saveDataHolders"] = std::move(holders);
  return doc.dump();
}

void DataCenter::OnApplicationPause(bool paused) {
  if (!paused) return;
  // A paused game may be killed without another word: the document goes to storage now.
  SaveUsingSaveDataHolder();
  engine::PlayerPrefs::Save();
}

void DataCenter::OnApplicationQuit() { SaveUsingSaveDataHolder(); }

void DataCenter::SaveUsingSaveDataHolder() {
  rawData = DataRaw{};
  rawData.saveDataHolders.reserve(dataContainers.size());
  for (size_t i = 0; i < dataContainers.size(); ++i) {
    if (ISaveDataHolderJson* c = dataContainers[i])
      rawData.saveDataHolders.push_back(c->GetMyData());
    else
      rawData.saveDataHolders.push_back(i < stored_.size() ? stored_[i] : SaveDataHolder{});
  }
  engine::PlayerPrefs::SetString(kDocumentKey, Serialize(rawData));
}

void DataCenter::LoadUsingSaveDataHolder() {
  const std::string text = engine::PlayerPrefs::GetString(kDocumentKey, "");
  if (text.empty()) {
    SaveUsingSaveDataHolder();
    return;
  }
  const auto stored = ParseDocument(text);
  if (!stored) return;
  stored_.clear();
  for (const StoredEntry& e : *stored) stored_.push_back(e ? *e : SaveDataHolder{});
  const size_t n = dataContainers.size();
  // Names guard the match only when the counts agree; otherwise entries go by position.
  const bool sameCount = stored->size() == n;
  for (size_t i = 0; i < n && i < stored->size(); ++i) {
    ISaveDataHolderJson* c = dataContainers[i];
    const StoredEntry& entry = (*stored)[i];
    if (!c || !entry) continue;
    if (sameCount && c->GetMyData().name != entry->name) continue;
    c->SetMyData(*entry);
  }
}

void DataCenter::ResetData() {
  for (ISaveDataHolderJson* c : dataContainers)
    if (c) c->ResetMyData();
  stored_.clear();
  engine::PlayerPrefs::SetString(kDocumentKey, "");
  SaveUsingSaveDataHolder();
}

}  // namespace DataSystem
