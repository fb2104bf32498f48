/*
 * Builds an image's triangles in local space, maps them to the screen and adds them to the draw
 * list. Populate chooses the shape: a radial fill becomes a fan from RadialFan, while other images
 * take the whole rectangle or the part FilledRect leaves, drawn as a quad or, with a corner
 * radius, by AddRounded. Texture coordinates are measured against the full rectangle in each case,
 * so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

// NaN compares false with everything, so it is turned into 0 before the clamp.
void Image::SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(std::isnan(f) ? 0.f : f); }

void Image::SetTexture(std::shared_ptr<Texture> t) {
  // A new sprite rather than a change to the current one, which other images may share.
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(t);
  sprite_ = std::move(s);
}

// With a sprite uv starting at x 0.5 and 0.5 wide, a point halfway across `full` gets u = 0.75. A
// side of zero length gives the region's start instead of a division by zero.
Vector2 Image::UvAt(Vector2 p, const Rect& full) const {
  const Rect uv = sprite_ ? sprite_->uv : Rect{0, 0, 1, 1};
  const float u = full.width != 0 ? (p.x - full.x) / full.width : 0;
  const float v = full.height != 0 ? (p.y - full.y) / full.height : 0;
  return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// The far origin shifts the cut part: width 200 at 0.25 leaves 50, at x + 150 from the right.
// Other origin values fill from the near side, and a radial method returns `r` whole.
Rect Image::FilledRect(const Rect& r) const {
  Rect f = r;
  if (fillMethod_ == FillMethod::Horizontal) {
    f.width = r.width * fillAmount_;
    if (fillOrigin_ == Right) f.x = r.x + r.width - f.width;
  } else if (fillMethod_ == FillMethod::Vertical) {
    f.height = r.height * fillAmount_;
    if (fillOrigin_ == Top) f.y = r.y + r.height - f.height;
  }
  return f;
}

std::vector<Vector2> Image::RadialFan(const Rect& r) const {
  std::vector<Vector2> pts;
  if (fillAmount_ <= 0) return pts;
  const Vector2 c = r.center();
  // Angles in degrees, counter-clockwise from +x; the origin points down, right, up, left.
  static constexpr float kStart[4] = {270, 0, 90, 180};
  // Indexed by Origin360, with values out of range clamped to the nearest one.
  const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
  const float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1 : 1);
  auto boundary = [&](float deg) {
    const float a = deg * Mathf::Deg2Rad, dx = std::cos(a), dy = std::sin(a);
    const float hx = r.width / 2, hy = r.height / 2;
    const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return Vector2{c.x + dx * t, c.y + dy * t};
  };
  pts.push_back(c);
  // One step for every 4 degrees or less: a quarter fill sweeps 90, giving 23 steps and 24 rim
  // points. At least two steps keep a tiny fill a valid fan.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 4)));
  for (int i = 0; i <= steps; ++i) pts.push_back(boundary(start + sweep * i / steps));
  return pts;
}

namespace {

constexpr int kCornerSegments = 8;
// Eight segments need nine points at each corner, 36 in all.
constexpr int kOutlinePoints = 4 * (kCornerSegments + 1);

// The rounded outline's directions, alike for every rounded image: worked out once rather
// than for each image every frame.
struct Turn {
  float cos, sin;
};
// Corner k covers 90k to 90k + 90 degrees with both ends included. The direction at a join is
// stored twice, and the two points, placed around different corner centres, span the straight
// edge.
const std::array<Turn, kOutlinePoints>& OutlineTurns() {
  static const std::array<Turn, kOutlinePoints> turns = [] {
    std::array<Turn, kOutlinePoints> t{};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i <= kCornerSegments; ++i) {
        const float a = (90.f * k + 90.f * i / kCornerSegments) * Mathf::Deg2Rad;
        t[k * (kCornerSegments + 1) + i] = {std::cos(a), std::sin(a)};
      }
    return t;
  }();
  return turns;
}

}  // namespace

void Image::AddRounded(UIDrawList& out, const Affine2D& m, const Rect& r, const Rect& full, Color col) const {
  // Limited to half of each side so the corner centres cannot cross. It uses the shown part `r`,
  // so the cut edge of a partial fill is rounded too.
  const float rad = std::min({cornerRadius_, r.width / 2, r.height / 2});
  // Fan around the centre over a rounded outline: simple and batches with everything else.
  const Vector2 corners[4] = {{r.x + r.width - rad, r.y + r.height - rad},
                              {r.x + rad, r.y + r.height - rad},
                              {r.x + rad, r.y + rad},
                              {r.x + r.width - rad, r.y + rad}};
  const auto& turns = OutlineTurns();
  constexpr auto n = static_cast<uint32_t>(kOutlinePoints);
  // Taken before the vertices are added: the list is shared, and the indices count from its start.
  const uint32_t base = static_cast<uint32_t>(out.vertices.size());
  UIVertex* v = out.AddVertices(1 + n);
  const Vector2 c = r.center();
  *v++ = {m.Apply(c), UvAt(c, full), col};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= kCornerSegments; ++i) {
      const Turn& t = turns[k * (kCornerSegments + 1) + i];
      const Vector2 p{corners[k].x + t.cos * rad, corners[k].y + t.sin * rad};
      *v++ = {m.Apply(p), UvAt(p, full), col};
    }
  uint32_t* idx = out.AddTriangles(n);
  // The modulo closes the outline: the last triangle, i = 35, joins point 35 back to point 0.
  for (uint32_t i = 0; i < n; ++i, idx += 3)
    idx[0] = base, idx[1] = base + 1 + i, idx[2] = base + 1 + (i + 1) % n;
}

void Image::Populate(UIDrawList& out, const Affine2D& m, const Rect& local, float alpha, const UIClip& clip) {
  const Color col = Tinted(alpha);
  if (col.a <= 0 || local.width <= 0 || local.height <= 0) return;
  out.Begin(texture(), clip);
  const bool filled = type_ == Type::Filled;
  // Comes before the corner radius is looked at, so a radial fill is drawn without rounding.
  if (filled && fillMethod_ == FillMethod::Radial360) {
    const std::vector<Vector2> fan = RadialFan(local);
    if (fan.size() < 3) return;
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (Vector2 p : fan) out.vertices.push_back({m.Apply(p), UvAt(p, local), col});
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) out.AddTriangle(base, base + i, base + i + 1);
    return;
  }
  const Rect r = filled ? FilledRect(local) : local;
  if (r.width <= 0 || r.height <= 0) return;
  if (cornerRadius_ > 0) {
    AddRounded(out, m, r, local, col);
    return;
  }
  // Corners run bottom left, top left, top right, bottom right, and the uvs below must keep that
  // order.
  const Vector2 a = r.min(), b{r.x, r.y + r.height}, c = r.max(), d{r.x + r.width, r.y};
  out.AddQuad(m.Apply(a), m.Apply(b), m.Apply(c), m.Apply(d), UvAt(a, local), UvAt(b, local), UvAt(c, local),
              UvAt(d, local), col);
}

}  // namespace engine
