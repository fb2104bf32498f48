#include "game/diagnostics/FPSDisplayer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarvex::Analysis {

std::string FPSDisplayer::Text(float deltaSeconds) {
  // Before the first frame has a length there is no rate to show.
  const float msec = deltaSeconds > 0 ? deltaSeconds * 1000.0f : 0.0f;
  const float fps = deltaSeconds > 0 ? 1.0f / deltaSeconds : 0.0f;
  return engine::Format("{0:0.0} ms ({1:0.} fps)", msec, fps);
}

void FPSDisplayer::Start() {
  if (!label) {
    engine::Debug::LogError("FPSDisplayer on " + gameObject().name() + ": label must be set");
    SetEnabled(false);
  }
}

void FPSDisplayer::Update() { m_DeltaTime += (engine::Time::unscaledDeltaTime() - m_DeltaTime) * 0.1f; }

void FPSDisplayer::LateUpdate() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  // The rectangle is given in screen pixels from the bottom left; the canvas scales its
  // units, so divide them back out.
  const engine::Canvas* canvas = label->GetComponentInParent<engine::Canvas>();
  const float k = canvas && canvas->scaleFactor() > 0 ? 1.0f / canvas->scaleFactor() : 1.0f;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  engine::RectTransform& rt = engine::RectTransform::Of(label->gameObject());
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({-0.02f * fw * k, 0.02f * fh * k});
  rt.SetSizeDelta({fw * k, 0.02f * fh * k});
  label->SetAlignment(textAnchor);
  label->SetColor(color);
  label->SetFontSize(static_cast<float>(h * 2 / 100) * k);
  label->SetText(Text(m_DeltaTime));
}

}  // namespace Tarvex::Analysis
