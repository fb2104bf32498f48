#pragma once
// The knife's procedural model: blade, guard and handle as three submeshes so that each can
// take its own material.
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace content {

enum class BladeStyle { Classic, Dagger, Cleaver, Tanto, Curved, Serrated };

struct KnifeShape {
  BladeStyle style = BladeStyle::Classic;
  float pommelScale = 1.3f;  // 0: no pommel
  float bladeLength = 0.7f, bladeWidth = 0.16f, bladeThickness = 0.03f;
  float guardLength = 0.06f, guardWidth = 0.26f, guardThickness = 0.08f;
  float handleLength = 0.44f, handleRadius = 0.045f;
  engine::Color bladeColor{0.86f, 0.89f, 0.93f, 1}, guardColor{0.85f, 0.68f, 0.2f, 1},
      handleColor{0.45f, 0.26f, 0.14f, 1};
};

// A knife along +y (blade tip up), the guard at the origin. Submesh 0 is the blade, 1 the
// guard, 2 the handle; vertex colours match.
engine::Mesh KnifeModel(const KnifeShape& shape = {});

}  // namespace content
