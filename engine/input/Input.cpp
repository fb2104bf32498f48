/*
 * Injected pointer and back events wait in a queue, in pixels, until Dispatch turns them into
 * finger states, the UI pointer and callbacks. Each Dispatch call counts as one frame: it clears
 * the previous frame's flags, applies the events in order, computes deltas and only then calls
 * handlers. A capture, while set, takes new presses and back keys before the fingers see them.
 * Enabled actions sit in a shared list and fire on the down and up of a finger whose source
 * matches their binding.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr float kReferenceHeight = 1920.0f;

// Takes fractions of the screen: x = 0.5 on a width of 1080 is pixel 540.
Vector2 ToPixels(float x, float y) {
  return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
}

// Makes drags comparable between screens: at a height of 960 the factor is 2, so 10 pixels count
// as 20.
float ScreenScale() { return kReferenceHeight / static_cast<float>(Screen::height()); }

}  // namespace

// ---- actions -------------------------------------------------------------------------------

InputAction::InputAction(Binding binding, std::string name) : binding_(binding), name_(std::move(name)) {}

// The list holds bare pointers, so an action has to leave it before it dies.
InputAction::~InputAction() { Disable(); }

void InputAction::Enable() {
  // Guards against a second entry, which would make the action fire twice.
  if (enabled_) return;
  enabled_ = true;
  Input::Instance().actions_.push_back(this);
}

void InputAction::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  auto& list = Input::Instance().actions_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// ---- injection -----------------------------------------------------------------------------

Input& Input::Instance() {
  static Input input;
  return input;
}

void Input::PointerDown(float x, float y, PointerSource source, int finger) {
  PointerDownPixels(ToPixels(x, y), source, finger);
}
void Input::PointerMove(float x, float y, int finger) { PointerMovePixels(ToPixels(x, y), finger); }
void Input::PointerUp(float x, float y, int finger) { PointerUpPixels(ToPixels(x, y), finger); }

// Carries no position, so the finger lifts where it last was.
void Input::PointerUp(int finger) { queue_.push_back({Event::Up, finger, {}, false, PointerSource::Touch}); }

void Input::PointerDownPixels(Vector2 pixels, PointerSource source, int finger) {
  queue_.push_back({Event::Down, finger, pixels, true, source});
}
void Input::PointerMovePixels(Vector2 pixels, int finger) {
  // The source given for moves and ups is not read; a finger keeps the one from its down.
  queue_.push_back({Event::Move, finger, pixels, true, PointerSource::Touch});
}
void Input::PointerUpPixels(Vector2 pixels, int finger) {
  queue_.push_back({Event::Up, finger, pixels, true, PointerSource::Touch});
}
void Input::Back() { queue_.push_back({Event::BackKey, 0, {}, false, PointerSource::Touch}); }

void Input::SetCapture(Capture capture) {
  capture_ = std::move(capture);
  // Fingers held at the switch are released through the queue. Dispatch still knows them, so their
  // ups pass by the capture and reach the ordinary handlers.
  for (const auto& f : fingers_) PointerUp(f.index);
}

// Held fingers vanish without an up callback. Enabled actions and subscribed handlers stay.
void Input::Reset() {
  capture_ = nullptr;
  queue_.clear();
  fingers_.clear();
  pointer_ = PointerState{};
  backThisFrame_ = false;
}

Finger* Input::FindFinger(int index) {
  for (auto& f : fingers_)
    if (f.index == index) return &f;
  return nullptr;
}

// Phase 0 is a press, firing started and then performed; any other value is a release, firing
// canceled.
void Input::FireActions(PointerSource source, int phase, Vector2 at) {
  const InputAction::Binding want =
      source == PointerSource::Mouse ? InputAction::Binding::MouseButton : InputAction::Binding::TouchPress;
  const InputAction::CallbackContext ctx{nullptr, at};
  // A handler may enable or disable actions; one disabled meanwhile is skipped.
  const std::vector<InputAction*> snapshot = actions_;
  const auto live = [&](InputAction* a) {
    return std::find(actions_.begin(), actions_.end(), a) != actions_.end();
  };
  for (InputAction* a : snapshot) {
    if (a->binding() != want || !live(a)) continue;
    InputAction::CallbackContext c = ctx;
    c.action = a;
    if (phase == 0) {
      a->started.Invoke(c);
      // Asked again because the started handler may have disabled this very action.
      if (live(a)) a->performed.Invoke(c);
    } else {
      a->canceled.Invoke(c);
    }
  }
}

// ---- dispatch ------------------------------------------------------------------------------

void Input::Dispatch() {
  backThisFrame_ = false;
  pointer_.downThisFrame = pointer_.upThisFrame = false;
  // Clearing down is also what lets an up held back from the previous frame through. The up flag
  // needs no clearing, since lifted fingers were removed then.
  for (auto& f : fingers_) f.down = false;

  // Events injected by handlers below belong to the next frame.
  std::vector<Event> events = std::move(queue_);
  queue_.clear();
  std::vector<Event> later;
  std::set<int> deferred;  // fingers whose up waits for the next frame
  std::vector<int> downs;
  for (const Event& e : events) {
    // Moves are not captured, and the up of a finger already held goes on to the normal path, so
    // that finger is not left stuck.
    if (capture_ && (e.kind == Event::BackKey || (e.kind != Event::Move && !FindFinger(e.finger)))) {
      // Copy: the capture may clear itself.
      const Capture c = capture_;
      c({e.kind == Event::Down ? CaptureEvent::Down
         : e.kind == Event::Up ? CaptureEvent::Up
                               : CaptureEvent::Back,
         e.pixels});
      continue;
    }
    if (e.kind == Event::BackKey) {
      backThisFrame_ = true;
      continue;
    }
    // Once a finger's up is held back, its later events wait too, so that they cannot overtake it.
    if (deferred.count(e.finger)) {
      later.push_back(e);
      continue;
    }
    Finger* f = FindFinger(e.finger);
    switch (e.kind) {
      case Event::Down:
        if (f) {  // already held: a repeated down only moves it
          f->screenPosition = e.pixels;
          break;
        }
        {
          Finger n;
          n.index = e.finger;
          n.source = e.source;
          n.screenPosition = n.startScreenPosition = n.lastScreenPosition = e.pixels;
          n.down = true;
          fingers_.push_back(n);
          downs.push_back(e.finger);
        }
        break;
      case Event::Move:
        if (f) f->screenPosition = e.pixels;
        break;
      case Event::Up:
        if (!f) break;
        // A quick tap can put down and up in one batch. The up moves to the next frame, so
        // handlers get a full frame with the finger down.
        if (f->down) {
          deferred.insert(e.finger);
          later.push_back(e);
          break;
        }
        if (e.hasPosition) f->screenPosition = e.pixels;
        // Only marked here; the finger stays until the deltas and the frame's copy have been
        // taken.
        f->up = true;
        break;
      case Event::BackKey:
        break;
    }
  }
  // Held-back events go in front of whatever a capture has queued meanwhile, as they are older.
  queue_.insert(queue_.begin(), later.begin(), later.end());

  const float scale = ScreenScale();
  for (auto& f : fingers_) {
    // Must come before lastScreenPosition is overwritten. Several moves in a batch fold into one
    // delta: from x = 100 through 110 to 130 gives 30.
    f.screenDelta = f.screenPosition - f.lastScreenPosition;
    f.lastScreenPosition = f.screenPosition;
    f.scaledDelta = f.screenDelta * scale;
    f.scaledDragDelta = (f.screenPosition - f.startScreenPosition) * scale;
    // Age starts counting the frame after the down, in unscaled time, so a paused game does not
    // stop it.
    if (!f.down) f.age += Time::unscaledDeltaTime();
  }

  // The UI pointer follows the most recent finger event.
  for (const auto& f : fingers_) {
    // Each finger overwrites the one before, so the newest pressed in the list decides; without
    // fingers the last position stays.
    pointer_.position = f.screenPosition;
    if (f.down) pointer_.downThisFrame = true;
    if (f.up) pointer_.upThisFrame = true;
  }
  // A finger lifting in this frame no longer counts as pressed.
  pointer_.pressed = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.up; });

  // Handlers see copies, so they may inject or reset freely.
  const std::vector<Finger> frame = fingers_;
  // Lifted fingers leave the live list before any handler runs, while the copy still carries them
  // to the update and up callbacks.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.up; }),
                 fingers_.end());
  for (const Finger& f : frame)
    if (f.down) {
      onFingerDown.Invoke(f);
      FireActions(f.source, 0, f.screenPosition);
    }
  // Every finger of the frame gets an update, between the downs and the ups, including those just
  // pressed or lifted.
  for (const Finger& f : frame) onFingerUpdate.Invoke(f);
  for (const Finger& f : frame)
    if (f.up) {
      onFingerUp.Invoke(f);
      FireActions(f.source, 1, f.screenPosition);
    }
  // Read after the other handlers, so a Reset in one of them also cancels the back callback.
  if (backThisFrame_) onBack.Invoke();
}

}  // namespace engine
