/*
 * Feeds each change of the wired float into the image's fill through a subscription made once in
 * Awake.
 */
#include "game/presentation/FillImageHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/FloatValue.h"

void FillImageHandler::Awake() {
  if (!fillAmount) {
    engine::Debug::LogError("FillImageHandler (" + gameObject().name() + "): fillAmount is not set");
    return;
  }
  Listen(fillAmount->MyValueChanged, [this](float v) { FillImage(v); });
}

// The value is passed on unclamped; without an image the call does nothing.
void FillImageHandler::FillImage(float value) {
  if (fillImage) fillImage->SetFillAmount(value);
}
