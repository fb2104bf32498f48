/*
 * Writes one stored width and height to the listed rectangles, skipping null entries; the overload
 * with arguments stores them first, so later plain calls reuse that size.
 */
#include "game/world/ProceduralElementsController.h"

#include "engine/ui/RectTransform.h"

void ProceduralElementsController::SetUpProceduralElementsWidthHeigh() {
  for (engine::RectTransform* r : elementRects)
    if (r) r->SetSizeDelta({widthX, heightY});
}

void ProceduralElementsController::SetUpProceduralElementsWidthHeigh(float wid, float hei) {
  widthX = wid;
  heightY = hei;
  SetUpProceduralElementsWidthHeigh();
}
