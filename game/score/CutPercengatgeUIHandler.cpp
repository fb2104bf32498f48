/*
 * Mirrors a shared fraction on a bar and a label. Start marks the component ready and calls
 * OnEnable itself; from then on each enable subscribes to changes and redraws.
 */
#include "game/score/CutPercengatgeUIHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/FloatValue.h"

void CutPercengatgeUIHandler::Start() {
  // Covers exactly what UpdateValue writes; a new character in the label belongs here too.
  if (percentageText) percentageText->SetGlyphSet("0123456789 %");
  if (!cutPercentage) {
    engine::Debug::LogError(gameObject().name() + ": CutPercengatgeUIHandler has no cutPercentage");
    return;
  }
  started_ = true;
  OnEnable();
}

void CutPercengatgeUIHandler::OnEnable() {
  // The first enable comes before Start; the subscription is made from Start on.
  if (!started_ || !cutPercentage) return;
  Listen(cutPercentage->MyValueChanged, [this](float v) { UpdateValue(v); });
  // The subscription reports changes only, so the current value is drawn by hand.
  UpdateValue(cutPercentage->MyValue());
}

void CutPercengatgeUIHandler::UpdateValue(float value) {
  if (fillImage) fillImage->SetFillAmount(value);
  if (percentageText) percentageText->SetText(std::to_string(static_cast<int>(value * 100)) + " %");
}
