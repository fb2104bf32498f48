#pragma once
// One named record of the save document, and the document itself. The record's
// `jsondata` is the asset's own JSON text, stored as an escaped string inside the document.
#include <string>
#include <vector>

namespace DataSystem {

struct SaveDataHolder {
  std::string name;
  std::string jsondata;
  SaveDataHolder() = default;
  SaveDataHolder(std::string n, std::string data) : name(std::move(n)), jsondata(std::move(data)) {}
  bool operator==(const SaveDataHolder&) const = default;
};

struct DataRaw {
  std::vector<SaveDataHolder> saveDataHolders;
};

}  // namespace DataSystem
