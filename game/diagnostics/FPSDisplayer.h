#pragma once
// The frame-time display: a smoothed frame time and its frame rate, "12.3 ms (81 fps)",
// along the bottom of the screen in the label it is given.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Tarvex::Analysis {

class FPSDisplayer : public engine::Component {
 public:
  float m_DeltaTime = 0;
  engine::TextAnchor textAnchor = engine::TextAnchor::LowerRight;
  engine::Color color = engine::Color::white();
  // The label the text goes to; its rectangle is placed each frame.
  engine::TextBase* label = nullptr;

  // "{0:0.0} ms ({1:0.} fps)" of a smoothed frame time in seconds.
  static std::string Text(float deltaSeconds);

  void Start() override;
  void Update();
  void LateUpdate();
};

}  // namespace Tarvex::Analysis
