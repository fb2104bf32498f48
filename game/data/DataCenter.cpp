/*
 * Keeps the data containers in one JSON document in PlayerPrefs, with one record per container in
 * list order. Awake loads the document into the containers or, on a first start, resets them;
 * pausing and quitting write it back. The pair in known_ holds the last text with its records, so
 * an unchanged save skips serializing and a load of that same text skips parsing. The records in
 * stored_ let a save put back what was loaded for a missing container.
 */
#include "game/data/DataCenter.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/data/JsonText.h"

namespace DataSystem {

namespace {

using StoredEntry = std::optional<SaveDataHolder>;

// Appends `s` as a JSON string, escaped as the JSON library's dump escapes it. False for
// text past ASCII, which the library checks as UTF-8: the caller lets the library write it.
bool AppendQuoted(std::string& out, std::string_view s) {
  // On a false return the text appended so far stays in out, so the caller has to drop the whole
  // string.
  out += '"';
  for (const char c : s) {
    const auto ch = static_cast<unsigned char>(c);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (ch >= 0x80) return false;
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return true;
}

// The slower way, taken when a name or a payload holds a byte past ASCII. The payload is stored as
// a string, so JSON inside it is escaped once more.
std::string SerializeWithLibrary(const DataRaw& raw) {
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

// An empty result means the document as a whole is unusable; an empty entry inside the list means
// just that record is damaged.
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
      // The empty entry holds its place: if record 1 of 0 to 2 is damaged, record 2 still reaches
      // container 2.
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
  // The flag is unset on the first start, which writes the defaults and then sets it; later starts
  // load.
  if (engine::PlayerPrefs::GetInt(kFreshBuildKey, 0) != 0) {
    LoadUsingSaveDataHolder();
  } else {
    ResetData();
    engine::PlayerPrefs::SetInt(kFreshBuildKey, 1);
  }
}

std::string DataCenter::Serialize(const DataRaw& raw) {
  // Written straight into one string, without building a JSON tree first.
  size_t size = 24;
  // Fixed text takes 26 characters per record and 22 around the list, so 28 and 24 cover it. The
  // extra quarter allows for escapes: 100 characters of payload reserve 125. Too low an estimate
  // costs a reallocation, not a wrong result.
  for (const auto& h : raw.saveDataHolders) size += h.name.size() + h.jsondata.size() * 5 / 4 + 28;
  std::string out;
  out.reserve(size);
  out += R"({"saveDataHolders":[)";
  for (size_t i = 0; i < raw.saveDataHolders.size(); ++i) {
    const SaveDataHolder& h = raw.saveDataHolders[i];
    out += i ? R"(,{"name":)" : R"({"name":)";
    if (!AppendQuoted(out, h.name)) return SerializeWithLibrary(raw);
    out += R"(,"jsondata":)";
    if (!AppendQuoted(out, h.jsondata)) return SerializeWithLibrary(raw);
    out += '}';
  }
  out += "]}";
  return out;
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
    // A missing container still gets a record, the loaded one or a blank, so the containers after
    // it keep their positions.
    if (ISaveDataHolderJson* c = dataContainers[i])
      rawData.saveDataHolders.push_back(c->GetMyData());
    else
      rawData.saveDataHolders.push_back(i < stored_.size() ? stored_[i] : SaveDataHolder{});
  }
  // The run saves several times a frame at a level's end, mostly with nothing changed.
  if (known_.text.empty() || rawData.saveDataHolders != known_.records) {
    // Text and records must change together, because ReadDocument returns these records for this
    // text without parsing it.
    known_.text = Serialize(rawData);
    known_.records = rawData.saveDataHolders;
  }
  // Written even when nothing changed, since ResetData blanks the stored document just before it
  // saves.
  engine::PlayerPrefs::SetString(kDocumentKey, known_.text);
}

std::optional<std::vector<DataCenter::StoredEntry>> DataCenter::ReadDocument(const std::string& text) {
  if (text == known_.text) return std::vector<StoredEntry>(known_.records.begin(), known_.records.end());
  auto stored = ParseDocument(text);
  // A document with a damaged entry is not remembered, as known_ has no way to mark one record as
  // unusable.
  if (stored &&
      std::all_of(stored->begin(), stored->end(), [](const StoredEntry& e) { return e.has_value(); })) {
    known_.text = text;
    known_.records.clear();
    for (const StoredEntry& e : *stored) known_.records.push_back(*e);
  }
  return stored;
}

void DataCenter::LoadUsingSaveDataHolder() {
  const std::string text = engine::PlayerPrefs::GetString(kDocumentKey, "");
  // With no document yet, the containers' current values become the first one.
  if (text.empty()) {
    SaveUsingSaveDataHolder();
    return;
  }
  const auto stored = ReadDocument(text);
  // An unreadable document leaves both the containers and stored_ as they were.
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
    // With five records and five containers, a differing name skips that container. With five
    // records and six containers, the first five load whatever their names and the sixth keeps its
    // value.
    if (sameCount && c->GetMyData().name != entry->name) continue;
    c->SetMyData(*entry);
  }
}

void DataCenter::ResetData() {
  for (ISaveDataHolderJson* c : dataContainers)
    if (c) c->ResetMyData();
  // Without this, the save below would bring back the old records of missing containers after a
  // reset.
  stored_.clear();
  engine::PlayerPrefs::SetString(kDocumentKey, "");
  SaveUsingSaveDataHolder();
}

}  // namespace DataSystem
