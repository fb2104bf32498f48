#pragma once
// The pool of "+N" popups over the course: each scored cut takes the next child popup in
// turn (the oldest is reused once all are in use) and counts one more slice for the daily
// tasks ("Task_Type_SLICE", saved at once).
//
// Editor wiring: popupValue (template of a free-standing text popup), myRect; its children
// carry the PopupValueDisplayHandler widgets. PopHere answers OnPopValueRequest.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
namespace DataSystem {
class GameEvent;
}
class PopupValueDisplayHandler;

class PopValue : public engine::Component {
 public:
  static constexpr const char* kSliceKey = "Task_Type_SLICE";

  engine::Prefab popupValue;
  engine::RectTransform* myRect = nullptr;
  DataSystem::GameEvent* OnPopValueString = nullptr;
  int childCounter = 0;
  engine::Camera* cam_main = nullptr;
  std::vector<PopupValueDisplayHandler*> popupdisplayHandlers;

  void Start() override;
  void PopHere(int value, engine::Vector3 worldSpacePosition);
  void PopFeedback(const std::string& value);
};
