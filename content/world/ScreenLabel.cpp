/*
 * Mirrors a world label onto a shared screen canvas. Start makes the twin once from the label
 * beside this component, and LateUpdate then places, shows or hides it. Until Start has succeeded,
 * the other methods find no twin and do nothing.
 */
#include "content/world/ScreenLabel.h"

#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::world {

namespace {
// One canvas under the game's panels carries every twin.
engine::Transform* LabelCanvas() {
  if (engine::GameObject* found = engine::GameObject::Find("WorldLabelCanvas")) return &found->transform();
  return &ui::MakeCanvas("WorldLabelCanvas", 4)->transform();
}
}  // namespace

void ScreenLabel::Start() {
  source_ = GetComponent<engine::TextBase>();
  if (!source_) {
    engine::Debug::LogError("ScreenLabel on " + gameObject().name() + ": no label");
    return;
  }
  engine::PackageText* twin = ui::MakeLabel(gameObject().name() + "Screen", LabelCanvas(), source_->text(),
                                            72, engine::Color::white(), {0, 0}, {260, 110});
  twin->SetRaycastTarget(false);
  twin_ = twin;
}

void ScreenLabel::LateUpdate() {
  engine::PackageText* twin = twin_.get();
  if (!twin || !source_) return;
  const engine::Camera* cam = engine::Camera::main();
  // Without a main camera the depth of -1 fails the v.z > 0 test below, so the twin hides.
  const engine::Vector3 v =
      cam ? cam->WorldToViewportPoint(transform().position()) : engine::Vector3{0, 0, -1};
  const bool shown = v.z > 0 && v.z < maxDistance && !source_->text().empty();
  if (twin->gameObject().activeSelf() != shown) twin->gameObject().SetActive(shown);
  if (!shown) return;
  engine::RectTransform& r = engine::RectTransform::Of(twin->gameObject());
  // Viewport coordinates serve directly as anchors: {0.5, 0.5} pins the twin to the canvas centre,
  // whatever the canvas size.
  r.SetAnchors({v.x, v.y}, {v.x, v.y});
  r.SetAnchoredPosition({});
  if (twin->text() != source_->text()) twin->SetText(source_->text());
}

// The twin sits under another canvas, so it would stay visible unless hidden here.
void ScreenLabel::OnDisable() {
  if (engine::PackageText* twin = twin_.get()) twin->gameObject().SetActive(false);
}

}  // namespace content::world
