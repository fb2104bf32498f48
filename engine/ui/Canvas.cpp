#include "engine/ui/Canvas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Canvas::OnEnable() {
  Register();
  EventSystem::Instance();
  // The labels a scene built make their glyphs in the frame that built it, a frame already
  // long, rather than in the first one it shows.
  Listen(SceneManager::Instance().sceneLoaded, [](int) {
    if (Renderer::Current()) TextBase::WarmNew();
  });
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
// What the walk asks of each component: is it a graphic (and where that base sits), or one
// of the parts that shape an element. dynamic_cast answers from the component's own class
// alone, and a failed one walks that class's bases comparing type names, for every
// component of every element every frame: the answers are kept per class, in a small
// table that a clash only sends back to the cast.
enum Part : uint8_t { kCanvas = 1, kRect = 2, kGroup = 4, kMask = 8 };
struct ClassParts {
  const std::type_info* type = nullptr;
  std::ptrdiff_t graphic = 0;  // offset of the Graphic base; kNoGraphic when none
  uint8_t parts = 0;
};
constexpr std::ptrdiff_t kNoGraphic = PTRDIFF_MIN;

const ClassParts& PartsOf(Component* c) {
  thread_local std::array<ClassParts, 256> table;
  const std::type_info* type = &typeid(*c);
  const auto key = reinterpret_cast<std::uintptr_t>(type);
  ClassParts& e = table[((key >> 4) ^ (key >> 12)) & 255];
  if (e.type == type) return e;
  e.type = type;
  const Graphic* g = dynamic_cast<Graphic*>(c);
  e.graphic = g ? reinterpret_cast<const char*>(g) - reinterpret_cast<const char*>(c) : kNoGraphic;
  e.parts = (dynamic_cast<Canvas*>(c) ? kCanvas : 0) | (dynamic_cast<RectTransform*>(c) ? kRect : 0) |
            (dynamic_cast<CanvasGroup*>(c) ? kGroup : 0) | (dynamic_cast<Mask*>(c) ? kMask : 0);
  return e;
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
  // size(), from the scale factor already worked out.
  Rect parentRect{0, 0, Screen::width() / sf, Screen::height() / sf};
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
  // One pass over the components finds the graphics (every one, in order) and which parts
  // the element has at all: most have no canvas, group or mask to look up.
  constexpr size_t kKept = 8;
  Graphic* graphics[kKept];
  size_t graphicCount = 0;
  uint8_t parts = 0;
  for (const auto& c : go.components()) {
    const ClassParts& p = PartsOf(c.get());
    parts |= p.parts;
    if (p.graphic != kNoGraphic && graphicCount++ < kKept)
      graphics[graphicCount - 1] = reinterpret_cast<Graphic*>(reinterpret_cast<char*>(c.get()) + p.graphic);
  }
  if (!isRoot && (parts & kCanvas))
    if (const Canvas* nested = go.GetComponent<Canvas>(); nested && nested->overrideSorting()) return;
  const RectTransform* rt = (parts & kRect) ? go.GetComponent<RectTransform>() : nullptr;
  Affine2D toScreen = parentToScreen;
  Rect rect = parentRect;
  const bool screenRoot =
      isRoot && !(transform().parent() && transform().parent()->gameObject().GetComponent<RectTransform>());
  if (screenRoot) {
    const Vector2 s = parentRect.size();  // the canvas's size, as Walk hands it to its root
    const Vector2 pv = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    rect = {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
    toScreen = parentToScreen * Affine2D::Translate({pv.x * s.x, pv.y * s.y});
  } else if (rt) {
    rect = rt->RectIn(parentRect.size());
    toScreen = parentToScreen * rt->LocalToParent(parentRect);
  }
  if (const CanvasGroup* g = (parts & kGroup) ? go.GetComponent<CanvasGroup>() : nullptr; g && !isRoot) {
    alpha = g->ignoreParentGroups ? g->alpha() : alpha * g->alpha();
    blocks = blocks && g->blocksRaycasts();
    interactable = g->ignoreParentGroups ? g->interactable() : interactable && g->interactable();
  } else if (g) {
    alpha *= g->alpha();
    blocks = blocks && g->blocksRaycasts();
    interactable = interactable && g->interactable();
  }
  const Mask* mask = (parts & kMask) ? go.GetComponent<Mask>() : nullptr;
  if (graphicCount && !(mask && !mask->showMaskGraphic)) {
    const auto visit = [&](Graphic* gr) {
      if (gr->enabled()) visitor({gr, toScreen, rect, alpha, blocks, interactable, clip});
    };
    if (graphicCount <= kKept) {
      for (size_t i = 0; i < graphicCount; ++i) visit(graphics[i]);
    } else {
      for (const auto& c : go.components())
        if (const ClassParts& p = PartsOf(c.get()); p.graphic != kNoGraphic)
          visit(reinterpret_cast<Graphic*>(reinterpret_cast<char*>(c.get()) + p.graphic));
    }
  }
  if (mask) clip = clip.Intersect(ScreenBounds(toScreen, rect));
  for (const Transform* child : go.transform().children())
    WalkObject(child->gameObject(), toScreen, rect, alpha, blocks, interactable, clip, false, visitor);
}

void Canvas::BuildOverlay(UIDrawList& out, int, int) {
  TextBase::WarmNew();
  Walk([&out](const Visit& v) {
    if (v.alpha <= 0) return;
    v.graphic->Populate(out, v.toScreen, v.localRect, v.alpha, v.clip);
  });
}

}  // namespace engine
