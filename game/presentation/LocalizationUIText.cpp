/*
 * Writes a label's translated text by a route chosen from the manager's current language id.
 * Localise sends the ids in Converts through LanguageToTextHandler and then FontSwapperDirect,
 * those in SwapsOnly through FontSwapperDirect alone, and the rest to a direct text write.
 * Conversion builds an engine text child from a template once and keeps it in converted_, so later
 * calls just rewrite that child. The manager must exist by then, as each route returns without
 * changes when there is none.
 */
#include "game/presentation/LocalizationUIText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"
#include "game/presentation/LocalizationManager.h"

namespace {
const char* kReplacementFont = "GameSettings/REPLACEMENTFONT";
const char* kCheckPointFont = "GameSettings/BIG JOHN 1";
const char* kReplacementTemplate = "GameSettings/TmproToTextReplacement";
const char* kCheckPointTemplate = "GameSettings/Canvas_CheckPointChinese";
}  // namespace

bool LocalizationUIText::Converts(int id) {
  return id == 4 || id == 5 || id == 7 || id == 9 || id == 10 || id == 11 || id == 13;
}
bool LocalizationUIText::SwapsOnly(int id) { return id == 6 || id == 8; }

engine::EngineText* LocalizationUIText::OwnEngineText() const { return GetComponent<engine::EngineText>(); }

// With a custom value of 4 and an offset of 1 switched on, "Level" becomes "Level 5"; a missing
// customValue counts as 0.
std::string LocalizationUIText::WithNumber(std::string text) const {
  if (!includeCustomValue) return text;
  int n = customValue ? customValue->MyValue() : 0;
  if (customValueOffset) n += offset;
  return text + " " + std::to_string(n);
}

void LocalizationUIText::Localise() {
  const LocalizationManager* lm = LocalizationManager::Instance();
  // No key yet (a tab before its page is named): the authored text stays.
  if (!lm || key.empty()) return;
  const int id = lm->currentLanguageID;
  if (Converts(id)) {
    LanguageToTextHandler();
    // Touches only an engine text on the label's own object, so a converted child keeps the text
    // and font it was given.
    FontSwapperDirect();
    return;
  }
  if (SwapsOnly(id)) {
    FontSwapperDirect();
    return;
  }
  const std::string text = WithNumber(lm->GetText(key));
  if (auto* package = GetComponent<engine::PackageText>())
    package->SetText(text);
  else if (engine::EngineText* plain = OwnEngineText())
    plain->SetText(text);
}

void LocalizationUIText::FontSwapperDirect() {
  const LocalizationManager* lm = LocalizationManager::Instance();
  engine::EngineText* plain = OwnEngineText();
  if (!lm || !plain) return;
  plain->SetText(lm->GetText(key));
  plain->SetFont(engine::Font::Load(kReplacementFont));
}

void LocalizationUIText::LanguageToTextHandler() {
  const LocalizationManager* lm = LocalizationManager::Instance();
  if (!lm) return;
  auto* package = GetComponent<engine::PackageText>();
  if (!package) {
    if (engine::EngineText* plain = OwnEngineText()) plain->SetText(lm->GetText(key));
    return;
  }
  // Without this check each repeated call would add another child over the first.
  if (converted_) {
    converted_->SetText(checkPointCase ? lm->GetText(key) : WithNumber(lm->GetText(key)));
    return;
  }
  const char* templatePath = checkPointCase ? kCheckPointTemplate : kReplacementTemplate;
  const engine::Prefab* prefab = engine::Resources::Instance().LoadPrefab(templatePath);
  if (!prefab) {
    engine::Debug::LogError(std::string("LocalizationUIText (") + gameObject().name() + "): no template " +
                            templatePath + "; the label keeps its text");
    return;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab, {}, {}, &transform());
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalRotation(transform().localRotation());
  auto* text = copy->GetComponentInChildren<engine::EngineText>(true);
  if (!text) {
    engine::Debug::LogError(std::string("LocalizationUIText: the template ") + templatePath +
                            " has no engine text");
    // The label has not been switched off yet, so it keeps showing its text; converted_ is still
    // empty, so a later call tries again.
    engine::Destroy(copy);
    return;
  }
  converted_ = text;
  // The check-point template keeps its own size, colour and anchors and takes no number, so it
  // leaves before the layout steps.
  if (checkPointCase) {
    package->SetEnabled(false);
    text->SetFont(engine::Font::Load(kCheckPointFont));
    text->SetText(lm->GetText(key));
    return;
  }
  engine::RectTransform& own = engine::RectTransform::Of(gameObject());
  engine::RectTransform& rt = engine::RectTransform::Of(text->gameObject());
  // At least 1, because std::clamp needs its upper bound not to be below its lower one. In a label
  // 40 high, size 72.5 becomes 40 and 36.7 becomes 36.
  const float height = std::max(1.0f, own.rect().height);
  text->SetFontSize(std::trunc(std::clamp(package->fontSize(), 1.0f, height)));
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(package->color());
  rt.SetSizeDelta(own.sizeDelta());
  package->SetEnabled(false);
  text->SetFont(engine::Font::Load(kReplacementFont));
  text->SetColor(package->color());
  text->SetResizeTextForBestFit(true);
  // Best fit may shrink the text but not grow it past the size worked out above, so that size has
  // to be set first.
  text->SetResizeTextMaxSize(text->fontSize());
  rt.SetSizeDelta(own.sizeDelta());
  const engine::Vector3 p = text->transform().localPosition();
  text->transform().SetLocalPosition({0, p.y, p.z});
  // Anchors at opposite corners with zero offsets make the text fill its parent's rectangle,
  // whatever size was set before.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  rt.SetPivot({0.5f, 0.5f});
  text->SetText(WithNumber(lm->GetText(key)));
}

// Writes the bare translation without a number, and only to an engine text on this object.
void LocalizationUIText::SetNewText() {
  const LocalizationManager* lm = LocalizationManager::Instance();
  if (engine::EngineText* plain = OwnEngineText(); lm && plain) plain->SetText(lm->GetText(key));
}

void LocalizationUIText::UpdateTextBasedOnMessage(const std::string& /*theKeyString*/) { SetNewText(); }
