#pragma once
// Small editor records shared by several subsystems.
#include <string>

namespace DataSystem {

// One row of a localisation table.
struct TextKeyValue {
  std::string key;
  std::string value;
};

struct CriteriaBool {
  bool _value = false;
};

}  // namespace DataSystem
