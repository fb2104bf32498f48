#pragma once
// The big-weapon offer before some runs: watch a video and the knife grows for one run.
// Shown only while its video is ready; otherwise the close callback runs at once.
//
// Editor wiring: _canvas (disabled until opened), btnGet, btnNoThank, icon, bigIcon,
// _playerWeaponChanger, shopSelected. The shop supplies `shopIcon` (the picture of a shop
// item by ID); without it the images keep what they show.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Texture;
}  // namespace engine
namespace DataSystem {
class IntValue;
}
class PlayerWeaponChanger;

class BigWeapon : public engine::Component {
 public:
  static constexpr const char* kVideoPlacement = "dj_mfzs";
  static constexpr const char* kPlaquePlacement = "game_fail";

  engine::Canvas* _canvas = nullptr;
  engine::Button* btnGet = nullptr;
  engine::Button* btnNoThank = nullptr;
  PlayerWeaponChanger* _playerWeaponChanger = nullptr;
  DataSystem::IntValue* shopSelected = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* bigIcon = nullptr;
  std::function<std::shared_ptr<engine::Texture>(int)> shopIcon;

  void Awake() override;
  void OnOpen(std::function<void()> closeEvent);
  void OnClickGet();
  void NoThank() { Close(); }
  bool IsOpen() const;

 private:
  void Close();
  engine::Routine CloseAfterDelay();
  std::function<void()> closeEvent;
};
