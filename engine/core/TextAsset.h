#pragma once
// A text resource (a language file, a table): its bytes as authored, read whole.
#include <string>

#include "engine/core/AssetDatabase.h"

namespace engine {

class TextAsset : public Asset {
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }

 private:
  std::string text_;
};

}  // namespace engine
