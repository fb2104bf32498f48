#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::OnEnable() {
  Register();
  EventSystem::Instance();
}

bool Canvas::isRootCanvas() const {
  if (overrideSorting_) return true;
  const Transform* p = transform().parent();
  return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

const Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (!c->isRootCanvas()) c = c->transform().parent()->gameObject().GetComponentInParent<Canvas>();
  // A nested canvas that overrides sorting still lays out in its parent's space.
  while (c->transform().parent() && c->transform().parent()->gameObject().GetComponentInParent<Canvas>())
    c = c->transform().parent()->gameObject().GetComponentInParent<Canvas>();
  return c;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  const float lw = std::log2(Screen::width() / reference_.x), lh = std::log2(Screen::height() / reference_.y);
  return std::exp2(lw + (lh - lw) * match_);
}

Vector2 Canvas::size() const {
  const float sf = scaleFactor();
  return {Screen::width() / sf, Screen::height() / sf};
}

int Canvas::effectiveOrder() const {
  const Canvas* c = this;
  while (!c->isRootCanvas()) c = c->transform().parent()->gameObject().GetComponentInParent<Canvas>();
  return c->sortingOrder_;
}

namespace {
// dynamic_cast<Graphic*>, kept per dynamic class: a failed cast walks the class's bases
// comparing type names, and the walk asks it of every component of every element, every
// frame. The answer depends only on the component's own class.
Graphic* AsGraphic(Component* c) {
  constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto [it, fresh] = offsets.try_emplace(&typeid(*c), kNotOne);
  if (fresh) {
    Graphic* g = dynamic_cast<Graphic*>(c);
    if (g) it->second = reinterpret_cast<char*>(g) - reinterpret_cast<char*>(c);
    return g;
  }
  return it->second == kNotOne ? nullptr
                               : reinterpret_cast<Graphic*>(reinterpret_cast<char*>(c) + it->second);
}

UIClip ScreenBounds(const Affine2D& m, const Rect& r) {
  UIClip c{1e30f, 1e30f, -1e30f, -1e30f};
  for (Vector2 p : {r.min(), Vector2{r.x, r.y + r.height}, r.max(), Vector2{r.x + r.width, r.y}}) {
    const Vector2 q = m.Apply(p);
    c.xMin = std::fmin(c.xMin, q.x), c.yMin = std::fmin(c.yMin, q.y);
    c.xMax = std::fmax(c.xMax, q.x), c.yMax = std::fmax(c.yMax, q.y);
  }
  return c;
}
}  // namespace

void Canvas::Walk(const std::function<void(const Visit&)>& visitor) const {
  if (!isActiveAndEnabled()) return;
  const RectTransform* rt = GetComponent<RectTransform>();
  const float sf = rootCanvas()->scaleFactor();
  // A root canvas lays out from the screen; an overriding nested one from where its
  // parent puts it.
  Affine2D toScreen = Affine2D::Scale({sf, sf});
  Rect parentRect{0, 0, size().x, size().y};
  if (rt && transform().parent() && transform().parent()->gameObject().GetComponent<RectTransform>()) {
    const RectTransform* prt = transform().parent()->gameObject().GetComponent<RectTransform>();
    toScreen = toScreen * prt->localToCanvas();
    parentRect = prt->rect();
  }
  float alpha = 1;
  bool blocks = true, interactable = true;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>()) {
      alpha *= g->alpha();
      blocks = blocks && g->blocksRaycasts();
      interactable = interactable && g->interactable();
      if (g->ignoreParentGroups) break;
    }
  WalkObject(gameObject(), toScreen, parentRect, alpha, blocks, interactable, UIClip{}, true, visitor);
}

void Canvas::WalkObject(const GameObject& go, const Affine2D& parentToScreen, const Rect& parentRect,
                        float alpha, bool blocks, bool interactable, UIClip clip, bool isRoot,
                        const std::function<void(const Visit&)>& visitor) const {
  // Children are walked only under an active parent: below the root their own switch decides.
  if (isRoot ? !go.activeInHierarchy() : !go.activeSelf() || go.destroyed()) return;
  if (!isRoot)
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->overrideSorting()) return;
  const RectTransform* rt = go.GetComponent<RectTransform>();
  Affine2D toScreen = parentToScreen;
  Rect rect = parentRect;
  const bool screenRoot =
      isRoot && !(transform().parent() && transform().parent()->gameObject().GetComponent<RectTransform>());
  if (screenRoot) {
    const Vector2 s = size();
    const Vector2 pv = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    rect = {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
    toScreen = parentToScreen * Affine2D::Translate({pv.x * s.x, pv.y * s.y});
  } else if (rt) {
    rect = rt->RectIn(parentRect.size());
    toScreen = parentToScreen * rt->LocalToParent(parentRect);
  }
  if (const CanvasGroup* g = go.GetComponent<CanvasGroup>(); g && !isRoot) {
    alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
    blocks = blocks && g->blocksRaycasts();
    interactable = g->ignoreParentGroups ? g->interactable() : interactable && g->interactable();
  } else if (g) {
    alpha *= g->alpha();
    blocks = blocks && g->blocksRaycasts();
    interactable = interactable && g->interactable();
  }
  const Mask* mask = go.GetComponent<Mask>();
  for (const auto& c : go.components()) {
    Graphic* gr = AsGraphic(c.get());
    if (!gr || !gr->enabled() || (mask && !mask->showMaskGraphic)) continue;
    visitor({gr, toScreen, rect, alpha, blocks, interactable, clip});
  }
  if (mask) clip = clip.Intersect(ScreenBounds(toScreen, rect));
  for (const Transform* child : go.transform().children())
    WalkObject(child->gameObject(), toScreen, rect, alpha, blocks, interactable, clip, false, visitor);
}

void Canvas::BuildOverlay(UIDrawList& out, int, int) {
  Walk([&out](const Visit& v) {
    if (v.alpha <= 0) return;
    v.graphic->Populate(out, v.toScreen, v.localRect, v.alpha, v.clip);
  });
}

}  // namespace engine
