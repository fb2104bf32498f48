#pragma once
// Sends pointer down, up, click and drag to the topmost UI element under the pointer.
// Topmost: the canvas with the highest sorting order (ties: the one registered last),
// within it the graphic drawn last. The hit graphic's object and its parents are asked, in
// that order, for the first PointerHandler; a click is an up on the handler that took the
// down. An element scaled to zero covers nothing and is never hit. One pointer; the window
// and the headless runner feed it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Graphic;
class InputField;

struct PointerEventData {
  Vector2 position, pressPosition, delta;
  GameObject* pointerPress = nullptr;  // the object whose handler took the down
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
};

class EventSystem : public Component {
 public:
  // The runtime's event system, created (persistent, named "EventSystem") when missing.
  static EventSystem& Instance();
  static bool Exists();

  void OnEnable() override;
  void OnDisable() override;
  // Follows the engine's pointer (engine/input) each frame unless switched off (tests that
  // drive the pointer directly).
  void Update();
  bool readInput = true;

  // Screen pixels, origin bottom left.
  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);
  // Down then up at one point.
  void Tap(Vector2 screen);
  bool pointerDown() const { return down_; }
  Vector2 pointerPosition() const { return position_; }

  // Whether the pointer (or a given point) is over a UI element that takes hits.
  bool IsPointerOverGameObject() const;
  bool IsPointOverUI(Vector2 screen) const;
  // Every hit graphic's object under the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vector2 screen) const;
  GameObject* Raycast(Vector2 screen) const;

  // Keyboard input for the focused input field.
  void TypeText(const std::string& utf8);
  void Backspace();
  void Submit();
  InputField* focused() const { return focused_.get(); }
  void SetFocused(InputField* f);
  GameObject* currentSelectedGameObject() const { return selected_.get(); }

 private:
  PointerHandler* HandlerFor(GameObject* go, GameObject** owner) const;
  bool down_ = false;
  Vector2 position_{}, pressPosition_{};
  Ref<GameObject> pressed_, selected_;
  Ref<InputField> focused_;
  static inline Ref<EventSystem> current_;
};

}  // namespace engine
