/*
 * Turns pointer positions into calls on PointerHandler components, and typed input into edits of
 * the focused InputField. Update reads Input and calls PointerDown, PointerMove and PointerUp,
 * which a test can also call directly. A press raycasts through the canvases, climbs from the hit
 * object to a handler and stores that handler's object in pressed_. Drags and the release then go
 * there wherever the pointer has moved, until PointerUp clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace engine {

EventSystem& EventSystem::Instance() {
  if (EventSystem* es = current_.get()) return *es;
  GameObject* go = GameObject::Create("EventSystem");
  DontDestroyOnLoad(go);
  EventSystem* es = go->AddComponent<EventSystem>();
  current_ = es;
  return *es;
}

bool EventSystem::Exists() { return current_.get() != nullptr; }

// The first system enabled takes the slot; one enabled later leaves it alone.
void EventSystem::OnEnable() {
  if (!current_) current_ = this;
}
// A system that does not hold the slot must not empty it, hence the comparison.
void EventSystem::OnDisable() {
  if (current_.get() == this) current_ = nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
  // Each canvas's order is asked once (it walks the canvas's parents), not at every
  // comparison; the stable sort on the same keys gives the same order.
  std::vector<std::pair<int, const Canvas*>> canvases;
  for (OverlaySource* o : OverlaySource::registered())
    if (auto* c = dynamic_cast<Canvas*>(o)) canvases.push_back({c->effectiveOrder(), c});
  // Ascending, with ties left in registration order. Canvases A(0), B(5), C(5) registered in that
  // order are walked A, B, C, and the final reverse puts C's hits first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Hits in draw order; the answer is the reverse.
  std::vector<GameObject*> hits;
  for (const auto& [order, c] : canvases)
    c->Walk([&](const Canvas::Visit& v) {
      if (!v.graphic->raycastTarget() || !v.blocksRaycasts || !v.clip.Contains(screen)) return;
      // An element scaled to zero (on itself or a parent) covers no screen and takes no hits.
      if (!v.toScreen.Invertible()) return;
      // The point goes into the graphic's own space, so a rotated or scaled element is tested
      // against its plain local rectangle.
      if (v.graphic->HitLocal(v.toScreen.Inverse().Apply(screen), v.localRect))
        hits.push_back(&v.graphic->gameObject());
    });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  const auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointOverUI(Vector2 screen) const { return Raycast(screen) != nullptr; }
bool EventSystem::IsPointerOverGameObject() const {
  // Input handlers ask during the input phase, before this frame's Update has followed the
  // pointer, so read the pointer itself.
  return IsPointOverUI(readInput ? Input::Instance().pointer().position : position_);
}

void EventSystem::Update() {
  if (!readInput) return;
  const PointerState& p = Input::Instance().pointer();
  // A press and a release in the same frame are both delivered, press first. Movement without a
  // press is not sent on.
  if (p.downThisFrame) {
    PointerDown(p.position);
  } else if (down_ && (p.position.x != position_.x || p.position.y != position_.y)) {
    PointerMove(p.position);
  }
  if (p.upThisFrame && down_) PointerUp(p.position);
}

// Disabled handlers are passed over and the climb goes on. `*owner` is written only on success, so
// callers start it at null.
PointerHandler* EventSystem::HandlerFor(GameObject* go, GameObject** owner) const {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->isActiveAndEnabled()) {
        *owner = &t->gameObject();
        return h;
      }
  return nullptr;
}

void EventSystem::PointerDown(Vector2 screen) {
  position_ = pressPosition_ = screen;
  down_ = true;
  GameObject* owner = nullptr;
  PointerHandler* h = HandlerFor(Raycast(screen), &owner);
  pressed_ = owner;
  selected_ = owner;
  // A press on the focused field's own object keeps the focus; a press anywhere else, empty space
  // included, ends editing.
  if (focused_ && (!owner || owner->GetComponent<InputField>() != focused_.get())) SetFocused(nullptr);
  if (h) h->OnPointerDown({screen, screen, {}, owner});
}

void EventSystem::PointerMove(Vector2 screen) {
  const Vector2 delta = screen - position_;
  position_ = screen;
  if (!down_ || !pressed_) return;
  GameObject* owner = nullptr;
  // Looked up again at each move: if the handler was disabled during the press, an enabled one
  // further up gets the drag.
  if (PointerHandler* h = HandlerFor(pressed_.get(), &owner))
    h->OnDrag({screen, pressPosition_, delta, owner});
}

void EventSystem::PointerUp(Vector2 screen) {
  // Delivers the last stretch as a drag. Down at (10, 10) and up at (14, 10) gives OnDrag with
  // delta (4, 0), then OnPointerUp.
  if (screen.x != position_.x || screen.y != position_.y) PointerMove(screen);
  down_ = false;
  GameObject* pressed = pressed_.get();
  // Cleared before the callbacks, so they already see the pointer as released.
  pressed_ = nullptr;
  if (!pressed) return;
  GameObject* owner = nullptr;
  PointerHandler* h = HandlerFor(pressed, &owner);
  if (!h) return;
  const PointerEventData e{screen, pressPosition_, {}, owner};
  h->OnPointerUp(e);
  // A click needs the release over the same handler that took the press.
  GameObject* upOwner = nullptr;
  if (HandlerFor(Raycast(screen), &upOwner) == h && Ref<GameObject>(owner)) h->OnPointerClick(e);
}

void EventSystem::Tap(Vector2 screen) {
  PointerDown(screen);
  PointerUp(screen);
}

void EventSystem::SetFocused(InputField* f) {
  InputField* old = focused_.get();
  if (old == f) return;
  // Replaced before the old field is told: when `f` is null, a nested SetFocused(nullptr) finds
  // nothing to do and returns.
  focused_ = f;
  if (old) old->DeactivateInputField();
}

void EventSystem::TypeText(const std::string& utf8) {
  if (InputField* f = focused_.get()) f->AppendText(utf8);
}
void EventSystem::Backspace() {
  if (InputField* f = focused_.get()) f->Backspace();
}
// Submitting is dropping the focus; the field learns of it through DeactivateInputField.
void EventSystem::Submit() {
  if (InputField* f = focused_.get()) SetFocused(nullptr), (void)f;
}

}  // namespace engine
