/*
 * Works out where a UI element lies from its anchors, pivot, offset and size. Rectangles and maps
 * are computed on request by climbing the parents until the root canvas, whose size comes from its
 * Canvas. Screen queries then multiply by the root canvas's scale factor. Only the element's own
 * rotation and scale are cached.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

namespace {
const RectTransform* ParentRect(const Transform& t) {
  return t.parent() ? t.parent()->gameObject().GetComponent<RectTransform>() : nullptr;
}
bool IsRootCanvas(const RectTransform& rt) {
  const Canvas* c = rt.GetComponent<Canvas>();
  return c && c->isRootCanvas();
}
}  // namespace

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition_ - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}
// Moves the lower-left corner by d and shifts the pivot so the upper-right stays. With pivot 0.5,
// size 100 and position 0, setting -30 gives d = 20, size 80 and position 10: edges -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
}
void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
}

// Only the direct parent is asked; if it has no RectTransform, the nearest canvas's size stands
// in.
Vector2 RectTransform::parentSize() const {
  if (const RectTransform* p = ParentRect(transform())) return p->rect().size();
  if (const Canvas* c = canvas()) return c->size();
  return {1080, 1920};
}

Rect RectTransform::RectIn(Vector2 ps) const {
  // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380; pivot 0.5
  // then puts the left edge at -190.
  const Vector2 size{ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                     ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  // A root canvas ignores its own anchors and size delta.
  if (IsRootCanvas(*this)) {
    const Vector2 size = GetComponent<Canvas>()->size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  return RectIn(parentSize());
}

Affine2D RectTransform::LocalToParent(const Rect& pr) const {
  if (const uint64_t stamp = transform().LocalStamp(); stamp != ownStamp_) {
    const Vector3 s = transform().localScale();
    own_ = Affine2D::Rotate(transform().localEulerAngles().z) * Affine2D::Scale({s.x, s.y});
    ownStamp_ = stamp;
  }
  const Affine2D& own = own_;
  // The pivot also picks the reference point between the anchors. For a parent from -200 to 200,
  // anchors 0.25 and 0.75 with pivot 0 give -100.
  const Vector2 ref{pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
                    pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
  // Translation is applied last, so the element's own scale and rotation leave its offset alone.
  return Affine2D::Translate(ref + anchoredPosition_) * own;
}

Affine2D RectTransform::localToCanvas() const {
  if (IsRootCanvas(*this)) {
    // The root's rectangle starts at minus pivot times size; this shift brings its lower-left
    // corner to the canvas origin.
    const Vector2 size = GetComponent<Canvas>()->size();
    return Affine2D::Translate({pivot_.x * size.x, pivot_.y * size.y});
  }
  const RectTransform* p = ParentRect(transform());
  const Rect pr = p ? p->rect() : Rect{0, 0, parentSize().x, parentSize().y};
  const Affine2D local = LocalToParent(pr);
  return p ? p->localToCanvas() * local : local;
}

Rect RectTransform::canvasRect() const {
  const Affine2D m = localToCanvas();
  const Rect r = rect();
  Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  // All four corners are needed, since rotation can make any of them the extreme.
  for (Vector2 c : {r.min(), Vector2{r.x, r.y + r.height}, r.max(), Vector2{r.x + r.width, r.y}}) {
    const Vector2 p = m.Apply(c);
    mn = {std::fmin(mn.x, p.x), std::fmin(mn.y, p.y)};
    mx = {std::fmax(mx.x, p.x), std::fmax(mx.y, p.y)};
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Rect RectTransform::screenRect() const {
  const float sf = canvas() ? canvas()->rootCanvas()->scaleFactor() : 1.f;
  const Rect r = canvasRect();
  return {r.x * sf, r.y * sf, r.width * sf, r.height * sf};
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const {
  const float sf = canvas() ? canvas()->rootCanvas()->scaleFactor() : 1.f;
  const Affine2D m = Affine2D::Scale({sf, sf}) * localToCanvas();
  const Rect r = rect();
  out[0] = m.Apply(r.min());
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply(r.max());
  out[3] = m.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  const float sf = canvas() ? canvas()->rootCanvas()->scaleFactor() : 1.f;
  const Affine2D toScreen = Affine2D::Scale({sf, sf}) * localToCanvas();
  // The inverse of a flattened map is all zeros and would send every point to the pivot, usually a
  // hit.
  if (!toScreen.Invertible()) return false;
  return rect().Contains(toScreen.Inverse().Apply(screen));
}

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
