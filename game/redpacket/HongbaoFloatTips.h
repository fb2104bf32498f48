#pragma once
// One floating message over everything: built from the resource
// "HongbaoStarterFloatTipCanvas", it stays `delayHideSeconds` of real time, then rises
// 100 units and fades out over 0.5 s of unscaled time and destroys itself.
//
// Editor wiring: canvas (the text's), canvasGroup, txtMsg, mask (the canvas behind the
// text), canvasGroupMask.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class TextBase;
}  // namespace engine

namespace HongbaoStarter {

class HongbaoFloatTips : public engine::Component {
 public:
  static constexpr const char* kResource = "HongbaoStarterFloatTipCanvas";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kRise = 100;
  static constexpr float kRiseSpeed = 200;

  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::TextBase* txtMsg = nullptr;
  engine::Canvas* mask = nullptr;
  engine::CanvasGroup* canvasGroupMask = nullptr;

  // The new tip, or null without the resource.
  static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);

  void Awake() override;

 private:
  engine::Routine HideLater(float delayHideSeconds);
};

}  // namespace HongbaoStarter
