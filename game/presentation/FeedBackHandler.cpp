/*
 * Chooses and shows a praise word, and prepares its label beforehand. Awake translates the words,
 * swaps the label if the language needs it, and then warms the glyphs for whichever label will be
 * shown. DoFeedback later reads the cut counter, sets the word, restarts the animation and clears
 * the counter.
 */
#include "game/presentation/FeedBackHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"
#include "game/presentation/LocalizationManager.h"
#include "game/util/Utility.h"

int FeedBackHandler::WordIndex(int cuts, int minCutMessage, int maxCutMessage, int words) {
  if (words <= 0) return 0;
  const int v = std::clamp(cuts, 0, std::max(0, maxCutMessage));
  // With a range of 0..8 and five words, 4 cuts map to 2.5 and give word 2, while 8 cuts map to 5,
  // which the last clamp brings back to word 4. Counts below minCutMessage map below zero and give
  // word 0.
  const int i = static_cast<int>(
      std::trunc(Utility::RemapValues(static_cast<float>(minCutMessage), static_cast<float>(maxCutMessage), 0,
                                      static_cast<float>(words), static_cast<float>(v))));
  return std::clamp(i, 0, words - 1);
}

void FeedBackHandler::Awake() {
  animator = GetComponent<engine::Animator>();
  if (!feedBackText)
    engine::Debug::LogError("FeedBackHandler (" + gameObject().name() + "): feedBackText is not set");
  if (!counter) engine::Debug::LogError("FeedBackHandler (" + gameObject().name() + "): counter is not set");
  // The keys are overwritten by their translations, so this must happen just once and before the
  // words are warmed.
  if (const LocalizationManager* lm = LocalizationManager::Instance())
    for (std::string& w : fedbackWords) w = lm->GetText(w);
  // Must come before WarmWords, which warms the font of the label chosen here.
  Localise();
  // Without a renderer no label is drawn and no glyph is ever asked for.
  if (engine::Renderer::Current()) WarmWords();
}

std::vector<int> FeedBackHandler::PopAtlasSizes() const {
  std::vector<int> sizes;
  const engine::TextBase* shown =
      localisation && replacement ? static_cast<const engine::TextBase*>(replacement) : feedBackText;
  if (!shown) return sizes;
  const auto* canvas = shown->gameObject().GetComponentInParent<engine::Canvas>();
  // The canvas scale turns the font size into screen pixels; without a canvas the size is used as
  // it is.
  const float base = shown->fontSize() * (canvas ? canvas->scaleFactor() : 1.0f);
  const auto add = [&](float scale) {
    const int px = engine::Font::AtlasPixelSize(base * scale);
    // Many samples round to the same atlas size, so each size is kept once.
    if (std::find(sizes.begin(), sizes.end(), px) == sizes.end()) sizes.push_back(px);
  };
  const engine::AnimationState* pop = animator ? animator->state(animator->defaultState) : nullptr;
  if (pop && pop->scale) {
    // Finer than any frame rate steps, so no size the pop crosses is missed.
    constexpr int kSamples = 240;
    // Both ends of the animation are sampled, and the vertical scale decides the glyph size.
    for (int i = 0; i <= kSamples; ++i) add(pop->scale(pop->length * static_cast<float>(i) / kSamples).y);
  } else {
    // Without a scaling animation the word is drawn at its plain size only.
    add(1);
  }
  return sizes;
}

void FeedBackHandler::WarmWords() {
  const engine::TextBase* shown =
      localisation && replacement ? static_cast<const engine::TextBase*>(replacement) : feedBackText;
  if (!shown) return;
  for (const int px : PopAtlasSizes())
    for (const std::string& word : fedbackWords) shown->font()->Warm(word, static_cast<float>(px));
}

void FeedBackHandler::Localise() {
  const LocalizationManager* lm = LocalizationManager::Instance();
  // The localisation flag makes a repeated call harmless once the label has been replaced.
  if (!lm || !feedBackText || localisation) return;
  const int id = lm->currentLanguageID;
  // Lets through ids 4, 5, 7, 9, 10, 11 and 13; the other languages keep the styled label.
  if (id < 4 || id > 13 || id == 6 || id == 8 || id == 12) return;
  const engine::Prefab* prefab =
      engine::Resources::Instance().LoadPrefab("GameSettings/TmproToTextReplacement_Feedback");
  if (!prefab) {
    engine::Debug::LogError("FeedBackHandler: no template GameSettings/TmproToTextReplacement_Feedback");
    return;
  }
  // Created as a child of the styled label, so it moves and scales with it.
  engine::GameObject* copy = engine::Instantiate(*prefab, {}, {}, &feedBackText->transform());
  copy->transform().SetLocalPosition({0, 0, 0});
  replacement = copy->GetComponentInChildren<engine::EngineText>(true);
  if (!replacement) return;
  engine::RectTransform& own = engine::RectTransform::Of(feedBackText->gameObject());
  engine::RectTransform& rt = engine::RectTransform::Of(replacement->gameObject());
  replacement->SetColor(feedBackText->color());
  replacement->SetFontSize(feedBackText->fontSize());
  replacement->SetAlignment(engine::TextAnchor::MiddleCenter);
  replacement->SetResizeTextForBestFit(true);
  // Best fit may shrink a long word, but never grows it beyond the styled label's size.
  replacement->SetResizeTextMaxSize(feedBackText->fontSize());
  rt.SetSizeDelta(own.sizeDelta());
  // Anchors at the parent's corners together with zero offsets make the label fill the styled
  // label's rectangle.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  rt.SetPivot({0.5f, 0.5f});
  const engine::Vector3 p = replacement->transform().localPosition();
  replacement->transform().SetLocalPosition({0, p.y, p.z});
  replacement->SetFont(engine::Font::Load("GameSettings/BIG JOHN 1"));
  replacement->SetText("");
  // Only the text component is disabled; the object must stay active because the replacement is
  // its child.
  feedBackText->SetEnabled(false);
  localisation = true;
}

void FeedBackHandler::DoFeedback() {
  if (fedbackWords.empty() || !counter) return;
  index = WordIndex(counter->MyValue(), minCutMessage, maxCutMessage, static_cast<int>(fedbackWords.size()));
  const std::string& word = fedbackWords[static_cast<size_t>(index)];
  if (localisation && replacement) {
    // Copied again at each popup, so a later change of the styled label's size carries over.
    replacement->SetFontSize(feedBackText->fontSize());
    replacement->SetText(word);
  } else if (feedBackText) {
    feedBackText->SetText(word);
  }
  if (animator) {
    animator->SetEnabled(true);
    // Playing the default state again restarts the pop even if the previous one is still running.
    if (!animator->defaultState.empty()) animator->Play(animator->defaultState);
  }
  // Cleared only after the word was chosen from it, so the next burst counts from zero.
  counter->SetMyValue(0);
}
