#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

UIClip UIClip::Intersect(const UIClip& o) const {
  return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

uint32_t UIDrawList::Begin(const Texture* texture, const UIClip& clip, bool alphaTexture) {
  const auto first = static_cast<uint32_t>(indices.size());
  if (!batches.empty()) {
    const UIBatch& b = batches.back();
    if (b.texture == texture && b.alphaTexture == alphaTexture && b.clip.xMin == clip.xMin &&
        b.clip.yMin == clip.yMin && b.clip.xMax == clip.xMax && b.clip.yMax == clip.yMax)
      return static_cast<uint32_t>(vertices.size());
  }
  batches.push_back({texture, clip, first, 0, alphaTexture});
  open_ = true;
  return static_cast<uint32_t>(vertices.size());
}

void UIDrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
  if (!batches.empty()) batches.back().indexCount += 3;
}

void UIDrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 uvA, Vector2 uvB, Vector2 uvC,
                         Vector2 uvD, Color color) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.push_back({a, uvA, color});
  vertices.push_back({b, uvB, color});
  vertices.push_back({c, uvC, color});
  vertices.push_back({d, uvD, color});
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base, base + 2, base + 3);
}

void UIDrawList::Close() { open_ = false; }

}  // namespace engine
