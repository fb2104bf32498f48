#pragma once
// Screen rectangles handed to the channel's native views.
#include "engine/ui/RectTransform.h"
#include "game/ads/ChannelAds.h"

struct ScreenRects {
  static ChannelRect Of(const engine::RectTransform* rt) {
    if (!rt) return {};
    const engine::Rect r = rt->screenRect();
    return {r.x, r.y, r.width, r.height};
  }
};
