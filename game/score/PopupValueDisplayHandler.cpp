/*
 * Shows one value over a world point for popupDuration seconds. Awake prepares the label's glyphs
 * for the scales the pop will use; SetPopup writes the text and starts Show, which each frame
 * projects the point, places the rect and scales the object. SetPopup_2 sets text and enables the
 * Animator without that routine.
 */
#include "game/score/PopupValueDisplayHandler.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopupValueDisplayHandler::Awake() {
  if (!popupValueText) return;
  // Finer than any frame rate steps, so no atlas size the pop crosses is missed.
  constexpr int kSamples = 120;
  std::vector<float> scales;
  // Both ends are included, 121 samples in all; with the default curve and popupScale the scale
  // peaks at 1.2 and ends at 0.72.
  for (int i = 0; i <= kSamples; ++i)
    scales.push_back((scaleCurve ? scaleCurve(static_cast<float>(i) / kSamples) : 1.0f) * popupScale);
  popupValueText->SetGlyphSet("+0123456789", std::move(scales));
}

void PopupValueDisplayHandler::OnEnable() {
  if (!cam_main) cam_main = engine::Camera::main();
}

engine::Color PopupValueDisplayHandler::CalculateColor(int type) {
  if (type == 0) return {1, 0.92f, 0.016f, 1};
  if (type == 1) return engine::Color::black();
  return engine::Color::white();
}

void PopupValueDisplayHandler::PlaceAtScreenPoint(engine::RectTransform& rect, engine::Vector2 screen) {
  engine::Canvas* canvas = rect.canvas();
  // Anchored positions are in canvas units: at scale factor 2, pixel 300 becomes 150. A missing
  // canvas or a factor of 0 counts as 1.
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition({screen.x / scale, screen.y / scale});
}

void PopupValueDisplayHandler::SetPopup(int value, engine::Vector3 worldPos) {
  // Ends the previous Show, which would otherwise keep writing scale and position and clear the
  // new text early.
  StopAllCoroutines();
  if (popupValueText) popupValueText->SetText("+" + std::to_string(value));
  StartCoroutine(Show(worldPos));
}

engine::Routine PopupValueDisplayHandler::Show(engine::Vector3 worldPos) {
  float elapsed = 0;
  while (elapsed < popupDuration) {
    if (!cam_main) cam_main = engine::Camera::main();
    if (myRect && cam_main) {
      const engine::Vector3 s = cam_main->WorldToScreenPoint(worldPos);
      PlaceAtScreenPoint(*myRect, {s.x, s.y});
    }
    elapsed += engine::Time::deltaTime();
    // elapsed was just advanced, so on the last pass the curve may get an input slightly above 1.
    const float k = (scaleCurve ? scaleCurve(elapsed / popupDuration) : 1.0f) * popupScale;
    transform().SetLocalScale({k, k, k});
    co_await engine::NextFrame{};
  }
  if (popupValueText) popupValueText->SetText("");
}

void PopupValueDisplayHandler::SetPopup_2(const std::string& value) {
  if (popupValueText) popupValueText->SetText(value);
  if (popupAnimator) popupAnimator->SetEnabled(true);
}
