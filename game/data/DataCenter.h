#pragma once
// Saves every savable asset as one JSON document under "JsonData" and loads it back by
// position. Lives in the game scene and loads on every creation; the first run (no
// "FRESHBUILD" key) resets everything to defaults instead and stores that.
//
// Editor wiring: `dataContainers`, in a stable order: loading matches by position, so new
// containers are appended, never inserted. A missing (null) container is an error logged
// at start-up; its slot keeps the stored record, so the records after it never shift.
// It saves on the save request (`OnTriggerSave`, wired by the scene), when the
// application is paused (then the store is flushed too) and when it quits.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/ISaveDataHolderJson.h"
#include "game/data/SaveDataHolder.h"

namespace DataSystem {

class DataCenter : public engine::Component {
 public:
  static constexpr const char* kDocumentKey = "JsonData";
  static constexpr const char* kFreshBuildKey = "FRESHBUILD";

  std::vector<ISaveDataHolderJson*> dataContainers;
  DataRaw rawData;
  bool FRESHBUILD = false;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SaveUsingSaveDataHolder();
  // A document that is not JSON or not shaped like one leaves every container as it is;
  // a record that does not parse leaves its own container as it is. Both log one line and
  // are replaced by the next save.
  void LoadUsingSaveDataHolder();
  void ResetData();
  void SetDataCenter() {}

  // The document text for the current containers.
  static std::string Serialize(const DataRaw& raw);

 private:
  // One stored entry, or nullopt where the entry is not a {name, jsondata} pair of strings.
  using StoredEntry = std::optional<SaveDataHolder>;
  // The last document this process wrote or read whole, with its records. A scene reload
  // saves and then reads back the same text: equal records give the same text and equal
  // text the same records, so both skip the JSON work. Only documents whose every entry
  // is a record are kept, so a damaged one is parsed, and logged, each time it is read.
  struct KnownDocument {
    std::string text;
    std::vector<SaveDataHolder> records;
  };
  static inline KnownDocument known_;

  std::optional<std::vector<StoredEntry>> ReadDocument(const std::string& text);

  // The records last read from the store, by position: a missing container's slot is
  // saved from here.
  std::vector<SaveDataHolder> stored_;
};

}  // namespace DataSystem
