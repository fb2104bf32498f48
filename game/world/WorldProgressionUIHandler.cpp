/*
 * Lays out one cell per level of the current world in three layers, then fills the bar up to the
 * player's level. Start does it once from the values at that moment; CellX and FillFor hold the
 * arithmetic.
 */
#include "game/world/WorldProgressionUIHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/util/Utility.h"

// Level 7 with 5 levels per world gives 7 % 5 + 1 = 3 of 5, so 0.6. The bar counts the current
// level and is never empty for levels from 0 up.
float WorldProgressionUIHandler::FillFor(int L, int F) {
  if (F < 2) return 1;
  return static_cast<float>(L % F + 1) / static_cast<float>(F);
}

// Centres the row on 0: five cells of width 100 give b = 250, so cell 0 sits at -250 + 50 = -200
// and cell 4 at 200. The half width shifts each cell from its left edge to its middle.
float WorldProgressionUIHandler::CellX(int i, int F, float width) {
  const int b = static_cast<int>(width * static_cast<float>(F)) / 2;
  return Utility::RemapValues(0, static_cast<float>(F), static_cast<float>(-b), static_cast<float>(b),
                              static_cast<float>(i)) +
         width * 0.5f;
}

void WorldProgressionUIHandler::Start() {
  // A frequency of zero or less would leave no cells to lay out, so nothing is built.
  if (!playerLevel || !worldChangeFrequency || worldChangeFrequency->MyValue() <= 0) {
    engine::Debug::LogError("WorldProgressionUIHandler on " + gameObject().name() +
                            ": needs playerLevel and a positive worldChangeFrequency");
    return;
  }
  const int F = worldChangeFrequency->MyValue();
  const int L = playerLevel->MyValue();
  if (masterHolder) masterHolder->SetSizeDelta({spacer * static_cast<float>(F), 120});
  auto cell = [&](const engine::Prefab* prefab, engine::RectTransform* under, int i) {
    // A missing prefab or parent skips that layer only; the others are still built.
    if (!prefab || !under) return;
    engine::GameObject* go =
        engine::Instantiate(*prefab, {}, engine::Quaternion::identity(), &under->transform());
    if (!go) return;
    go->transform().SetLocalRotation(engine::Quaternion::identity());
    engine::RectTransform::Of(*go).SetAnchoredPosition({CellX(i, F, spacer), 0});
  };
  for (int i = 0; i < F; ++i) {
    cell(worldProgression_EmptyBackground, emptyBackgroundRect, i);
    cell(worldProgression_fillImage, fillImageRect, i);
    cell(worldProgression_borderHolder, borderHolderRect, i);
  }
  if (fillImage) fillImage->SetFillAmount(FillFor(L, F));
}
