#pragma once
// Custom tags of an object, beyond its one engine tag: indices into a TagsHolder.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/util/TagsHolder.h"

class Taggable : public engine::Component {
 public:
  TagsHolder* tHolder = nullptr;
  std::vector<int> selectedTags;

  // Exact, case-sensitive match of any selected tag name.
  bool CompareMyTag(std::string_view comparer) const;
  bool ContainTag(std::string_view comparer) const { return CompareMyTag(comparer); }

  void Start() override { Require(tHolder, "tHolder"); }
};
