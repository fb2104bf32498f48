#pragma once
// One daily task row: a goal over one of the three day counters the game keeps
// ("Task_Type_" + type), its claim flag ("Task_State_" + type), a claim button once the
// goal is reached and a video button ("item_mfzs") that completes it before. The reward is
// paid once per day: a claim on a claimed row pays nothing.
//
// Editor wiring: mainScoreValue, _taskType, endValue, rewardCoin, descTask, barTask,
// rewardCoinTask, barTaskImage, _panel, btnDrwa, btnRv, finish.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class TextBase;
}  // namespace engine
namespace DataSystem {
class IntValue;
}
namespace QuilloManagers {
class AddsManager;
}
class DailyTaskPanel;

class DailyTaskItem : public engine::Component {
 public:
  enum class TaskType { PASS_LEVEL = 0, SLICE = 1, RATE = 2 };
  enum class TaskState { ING = 0, COMPlETE = 1, END = 2 };
  static constexpr const char* kVideoPlacement = "item_mfzs";
  static constexpr int kReward = 200;

  static const char* TypeName(TaskType t);
  static std::string CounterKey(TaskType t) { return std::string("Task_Type_") + TypeName(t); }
  static std::string ClaimKey(TaskType t) { return std::string("Task_State_") + TypeName(t); }

  DataSystem::IntValue* mainScoreValue = nullptr;
  TaskType _taskType = TaskType::RATE;
  int endValue = 1;
  int rewardCoin = kReward;
  engine::TextBase* descTask = nullptr;
  engine::TextBase* barTask = nullptr;
  engine::TextBase* rewardCoinTask = nullptr;
  engine::Image* barTaskImage = nullptr;
  DailyTaskPanel* _panel = nullptr;
  engine::Ref<engine::GameObject> btnDrwa;
  engine::Ref<engine::GameObject> btnRv;
  engine::Ref<engine::GameObject> finish;

  void Awake() override;
  void Start() override;
  void InitDailyTask(bool newday);
  void OpenAdReward();
  void GetTaskReward();
  TaskState GetTaskState() const { return _taskState; }
  int curValue() const { return curValue_; }

 private:
  void UpdateButtonState();
  QuilloManagers::AddsManager* adsManager = nullptr;
  TaskState _taskState = TaskState::ING;
  int curValue_ = 0;
};
