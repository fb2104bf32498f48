#pragma once
// The custom tag names; objects refer to them by index (Taggable).
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"

class TagsHolder : public engine::Asset {
 public:
  std::vector<std::string> tags;
};
