#pragma once
// Touch and mouse input, fed by the window or the headless runner through one injection
// API and dispatched in the input phase of the frame (InputSystem). Per frame, in order:
// queued downs (finger down, then the actions' started/performed), finger updates for
// every finger held, then queued ups (finger up, actions canceled), and the back key. A
// finger's up never lands in the frame of its down: it waits for the next frame, so the UI
// always sees a press frame and then a release frame.
//
// Positions are screen pixels, origin at the bottom left (see Screen). The injection API
// takes normalised 0..1 coordinates of that screen, or pixels.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector.h"

namespace engine {

enum class PointerSource { Touch, Mouse };

// A finger of the touch-input library.
struct Finger {
  int index = 0;
  PointerSource source = PointerSource::Touch;
  Vector2 screenPosition;       // now
  Vector2 startScreenPosition;  // where it went down
  Vector2 screenDelta;          // pixels moved since the last frame
  // Movement scaled to the screen size: pixels of the 1080 x 1920 reference screen, so a
  // swipe across the screen means the same on every device.
  Vector2 scaledDelta;
  Vector2 scaledDragDelta;     // the same, for the whole drag so far
  Vector2 lastScreenPosition;  // where the last update saw it
  float age = 0;               // unscaled seconds since it went down
  bool down = false;           // went down this frame
  bool up = false;             // goes up this frame
};

// An input action bound to one control. Enable it to receive phases; several actions can
// bind the same control (each component authors its own).
class InputAction {
 public:
  enum class Binding { TouchPress, MouseButton };
  struct CallbackContext {
    const InputAction* action = nullptr;
    Vector2 screenPosition;
  };

  explicit InputAction(Binding binding = Binding::TouchPress, std::string name = {});
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  Binding binding() const { return binding_; }
  const std::string& name() const { return name_; }

  // Press: started then performed in the frame the control goes down; canceled on release.
  Delegate<void(const CallbackContext&)> started;
  Delegate<void(const CallbackContext&)> performed;
  Delegate<void(const CallbackContext&)> canceled;

 private:
  Binding binding_;
  std::string name_;
  bool enabled_ = false;
};

// What the UI event system reads each frame.
struct PointerState {
  Vector2 position;  // pixels; the last known position when no pointer is held
  bool pressed = false;
  bool downThisFrame = false;
  bool upThisFrame = false;
};

class Input {
 public:
  static Input& Instance();

  // Injection (window, runner, tests). Events queue until the next input phase.
  void PointerDown(float x, float y, PointerSource source = PointerSource::Touch, int finger = 0);
  void PointerMove(float x, float y, int finger = 0);
  void PointerUp(float x, float y, int finger = 0);
  void PointerUp(int finger = 0);  // at its last position
  void PointerDownPixels(Vector2 pixels, PointerSource source = PointerSource::Touch, int finger = 0);
  void PointerMovePixels(Vector2 pixels, int finger = 0);
  void PointerUpPixels(Vector2 pixels, int finger = 0);
  void Back();
  // Forgets held fingers, queued events and frame state (tests, scene-independent reset).
  void Reset();

  // A full-screen overlay (a simulated ad) takes the input: while a capture is set, presses,
  // releases and the back key go to it instead of the game. Setting one releases held
  // fingers, so the game sees their release.
  struct CaptureEvent {
    enum Kind { Down, Up, Back } kind;
    Vector2 pixels;
  };
  using Capture = std::function<void(const CaptureEvent&)>;
  void SetCapture(Capture capture);
  void ClearCapture() { capture_ = nullptr; }
  bool Captured() const { return static_cast<bool>(capture_); }

  // Touch-input library events.
  Delegate<void(const Finger&)> onFingerDown;
  Delegate<void(const Finger&)> onFingerUpdate;
  Delegate<void(const Finger&)> onFingerUp;
  // The back (escape) key went down.
  Delegate<void()> onBack;

  const PointerState& pointer() const { return pointer_; }
  bool BackDown() const { return backThisFrame_; }
  const std::vector<Finger>& fingers() const { return fingers_; }

  // One input phase: called by InputSystem.
  void Dispatch();

 private:
  friend class InputAction;
  struct Event {
    enum Kind { Down, Move, Up, BackKey } kind;
    int finger = 0;
    Vector2 pixels;
    bool hasPosition = true;
    PointerSource source = PointerSource::Touch;
  };
  Finger* FindFinger(int index);
  void FireActions(PointerSource source, int phase, Vector2 at);

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<InputAction*> actions_;  // enabled ones
  PointerState pointer_;
  bool backThisFrame_ = false;
  Capture capture_;
};

// Joins the frame: dispatches queued input in the input phase.
class InputSystem : public FrameSystem {
 public:
  InputSystem() = default;
  explicit InputSystem(Runtime& rt) : rt_(&rt) { rt.AddSystem(this); }
  ~InputSystem() override {
    if (rt_) rt_->RemoveSystem(this);
  }
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  void OnInput() override { Input::Instance().Dispatch(); }

 private:
  Runtime* rt_ = nullptr;
};

}  // namespace engine
