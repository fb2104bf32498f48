/*
 * Ties a graphic to the RectTransform on its own object.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

// Asks again on each call; no reference is kept.
RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

}  // namespace engine
