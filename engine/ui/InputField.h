#pragma once
// A one-line text entry: a click focuses it; typed text (UTF-8) is appended up to the
// character limit (0: none) and shown in the text component, the hint graphic while empty.
#include <string>

#include "engine/core/ResponseList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable {
 public:
  ResponseList<std::string> onValueChanged;
  ResponseList<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n) { limit_ = n < 0 ? 0 : n; }
  void SetTextComponent(TextBase* t) { textComponent_ = t, Refresh(); }
  void SetHint(Graphic* g) { hint_ = g, Refresh(); }
  bool isFocused() const { return focused_; }

  void ActivateInputField();
  void DeactivateInputField();
  void AppendText(const std::string& utf8);
  void Backspace();

  void OnPointerClick(const PointerEventData&) override;

 private:
  void Refresh();
  std::string text_;
  int limit_ = 0;
  bool focused_ = false;
  Ref<TextBase> textComponent_;
  Ref<Graphic> hint_;
};

}  // namespace engine
