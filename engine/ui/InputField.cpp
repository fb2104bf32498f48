/*
 * Holds the text of an entry field and its focus. Typing and deleting build a new string and pass
 * it to SetText, which cuts, compares, stores, redraws and then notifies. Focus runs apart from
 * this, with focused_ kept in step with the EventSystem, and losing it raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {
// Encodes one code point as UTF-8.
void Put(std::string& s, uint32_t cp) {
  // The lead byte tells the sequence length and each later byte carries six bits: 0xE9 becomes
  // 0xC3 0xA9.
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
std::string Encode(const std::vector<uint32_t>& cps) {
  std::string s;
  for (uint32_t c : cps) Put(s, c);
  return s;
}
}  // namespace

void InputField::SetText(std::string t) {
  auto cps = DecodeUtf8(t);
  // The limit counts code points, not bytes, so the cut never splits a character.
  if (limit_ > 0 && static_cast<int>(cps.size()) > limit_) cps.resize(limit_);
  std::string clean = Encode(cps);
  // Compared after the cut, so typing into a full field raises no event.
  if (clean == text_) return;
  text_ = std::move(clean);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::AppendText(const std::string& utf8) {
  if (!IsInteractable()) return;
  std::string add;
  for (uint32_t cp : DecodeUtf8(utf8))
    if (cp >= 0x20 && cp != 0x7F) Put(add, cp);  // one line: no control characters
  SetText(text_ + add);
}

void InputField::Backspace() {
  auto cps = DecodeUtf8(text_);
  if (cps.empty()) return;
  cps.pop_back();
  SetText(Encode(cps));
}

void InputField::ActivateInputField() {
  if (focused_) return;
  focused_ = true;
  EventSystem::Instance().SetFocused(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so a nested call returns at the guard and onEndEdit is raised once.
  focused_ = false;
  if (EventSystem::Exists() && EventSystem::Instance().focused() == this)
    EventSystem::Instance().SetFocused(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::Refresh() {
  if (TextBase* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = hint_.get()) p->gameObject().SetActive(text_.empty());
}

}  // namespace engine
