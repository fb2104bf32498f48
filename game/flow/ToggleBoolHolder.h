#pragma once
#include <string>

namespace engine::ui {
class Toggle;
}
namespace DataSystem {
class BoolValue;
}

namespace GameLogic {

// Editor record pairing a settings toggle with the switch it shows.
struct ToggleBoolHolder {
  std::string Name;
  engine::ui::Toggle* myToggle = nullptr;
  DataSystem::BoolValue* myBool = nullptr;
  void SetMeUp(bool) {}
};

}  // namespace GameLogic
