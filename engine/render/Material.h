#pragma once
// Surface look of a mesh. Lit materials use two-tone toon shading (a lit and a shade tone
// split at `toonThreshold` of N.L); emission is added after lighting, unaffected by fog.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Object {
 public:
  Material() = default;
  explicit Material(Color c) : color(c) {}
  static std::shared_ptr<Material> Create(Color c, std::string name = {});

  Color color = Color::white();
  std::shared_ptr<Texture> mainTexture;
  bool lit = true;
  bool toon = true;
  // Multiplies the colour on the side away from the light (toon) or scales ambient (smooth).
  Color shadeColor{0.62f, 0.66f, 0.8f, 1};
  float toonThreshold = 0.1f;
  Color emission = Color::black();
  bool transparent = false;
  bool receiveFog = true;
  // Lower draws first; transparent materials draw after opaque ones whatever their queue.
  int renderQueue = 2000;
};

}  // namespace engine
