#pragma once
// The daily tasks: their rows reset at the first refresh after each local midnight (the
// stored "OpenTaskLastTime" is a midnight), a countdown to the reset while open, and a red
// dot on the entry point while a finished task waits to be claimed.
//
// Editor wiring: dailyTaskTime, _canvas (disabled until opened), point (may be absent),
// _taskItems.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
class TextBase;
}  // namespace engine
class DailyTaskItem;

class DailyTaskPanel : public engine::Component {
 public:
  static constexpr const char* kLastTimeKey = "OpenTaskLastTime";
  static constexpr const char* kPlacement = "game_in";

  engine::TextBase* dailyTaskTime = nullptr;
  engine::Canvas* _canvas = nullptr;
  engine::Ref<engine::GameObject> point;
  std::vector<DailyTaskItem*> _taskItems;

  void Awake() override;
  void Start() override;
  void Update();
  void OnOpenPanel();
  void ClosePanel();
  void CheckPoint();
  void InitDailyTask();
  bool isOPen() const { return isOPen_; }
  bool newDay() const { return newDay_; }

 private:
  engine::DateTime lastOpenTime = engine::DateTime::Now();
  bool newDay_ = false;
  bool isOPen_ = false;
};
