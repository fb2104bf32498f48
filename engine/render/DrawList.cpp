/*
 * Gathers UI triangles into shared vertex and index arrays, split into batches with one texture,
 * clip and alpha mode. Begin chooses the batch and returns the index the next vertex will get; the
 * Add methods then append at the end. Triangles count towards the last batch, so Begin has to come
 * before them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

UIClip UIClip::Intersect(const UIClip& o) const {
  // Clips that do not overlap give a minimum above the maximum, a box that contains no point.
  return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

uint32_t UIDrawList::Begin(const Texture* texture, const UIClip& clip, bool alphaTexture) {
  const auto first = static_cast<uint32_t>(indices.size());
  if (!batches.empty()) {
    const UIBatch& b = batches.back();
    // Only the last batch can grow, as a batch is one unbroken run of indices: textures A, B, A
    // make three batches and keep the draw order.
    if (b.texture == texture && b.alphaTexture == alphaTexture && b.clip.xMin == clip.xMin &&
        b.clip.yMin == clip.yMin && b.clip.xMax == clip.xMax && b.clip.yMax == clip.yMax)
      return static_cast<uint32_t>(vertices.size());
  }
  batches.push_back({texture, clip, first, 0, alphaTexture});
  open_ = true;
  return static_cast<uint32_t>(vertices.size());
}

void UIDrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t* i = AddTriangles(1);
  i[0] = a, i[1] = b, i[2] = c;
}

UIVertex* UIDrawList::AddVertices(size_t count) {
  const size_t at = vertices.size();
  vertices.resize(at + count);
  // Valid only until the vertex array grows again.
  return vertices.data() + at;
}

uint32_t* UIDrawList::AddTriangles(size_t count) {
  const size_t at = indices.size();
  indices.resize(at + 3 * count);
  if (!batches.empty()) batches.back().indexCount += static_cast<uint32_t>(3 * count);
  return indices.data() + at;
}

void UIDrawList::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 uvA, Vector2 uvB, Vector2 uvC,
                         Vector2 uvD, Color color) {
  const auto base = static_cast<uint32_t>(vertices.size());
  UIVertex* v = AddVertices(4);
  v[0] = {a, uvA, color};
  v[1] = {b, uvB, color};
  v[2] = {c, uvC, color};
  v[3] = {d, uvD, color};
  uint32_t* i = AddTriangles(2);
  i[0] = base, i[1] = base + 1, i[2] = base + 2;
  i[3] = base, i[4] = base + 2, i[5] = base + 3;
}

void UIDrawList::Close() { open_ = false; }

}  // namespace engine
