/*
 * Assembles a fixed 3D scene and a canvas on top of it, then returns plain pointers to the objects
 * a caller may want to inspect or drive. The 3D part comes first, then the interface, where Panel
 * makes a coloured rectangle and Label puts text over the whole of its parent. The fill image ties
 * the two ends of the interface code together: it is set up as a radial gauge and later changed by
 * the button's click handler. The returned struct frees nothing when it goes away.
 */
#include "tests/visual/RenderDemo.h"

#include <memory>

#include "content/course/KnifeModel.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class Spinner : public Component {
 public:
  // Scaling by the frame time keeps the turn rate at 40 per second whatever the frame length; a
  // step of 1/60 s adds about 0.67.
  void Update() { transform().Rotate({0, 40 * Time::deltaTime(), 0}, true); }
};

GameObject* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color c,
                  float radius) {
  GameObject* go = GameObject::Create(name, parent);
  auto* img = go->AddComponent<Image>();
  img->SetColor(c);
  img->SetCornerRadius(radius);
  RectTransform& rt = RectTransform::Of(*go);
  // Both anchors are the same point, so the panel does not stretch with its parent and the size
  // delta is its full size.
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(pos);
  rt.SetSizeDelta(size);
  return go;
}

GameObject* Label(const char* name, Transform* parent, const std::string& text, float size, Color c) {
  GameObject* go = GameObject::Create(name, parent);
  auto* t = go->AddComponent<PackageText>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(c);
  // The text covers its whole parent, so as a raycast target it would sit between the pointer and
  // the button beneath it.
  t->SetRaycastTarget(false);
  RectTransform::Of(*go).Stretch();
  return go;
}

}  // namespace

RenderDemo BuildRenderDemo(bool spin) {
  RenderDemo d;
  Runtime::BuildScope scope;
  RenderSettings::Reset();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->fieldOfView = 50;
  cam->transform().SetPosition({0, 2.2f, -4.2f});
  cam->transform().LookAt({0, 1.0f, 0});

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>();
  // From the upper left, toward the scene.
  sun->transform().SetForward(Vector3{0.5f, -0.7f, 0.5f}.normalized());

  GameObject* floor = GameObject::Create("Floor");
  floor->AddComponent<MeshFilter>(std::make_shared<Mesh>(MeshBuilder::Box({8, 0.2f, 14})));
  floor->AddComponent<MeshRenderer>(Material::Create({0.93f, 0.8f, 0.62f, 1}, "Floor"));
  floor->transform().SetPosition({0, -0.1f, 3});

  d.knife = GameObject::Create("Knife");
  d.knife->AddComponent<MeshFilter>(std::make_shared<Mesh>(content::KnifeModel()));
  auto* mr = d.knife->AddComponent<MeshRenderer>();
  mr->SetSharedMaterials({Material::Create(Color::white(), "Blade"),
                          Material::Create(Color::white(), "Guard"),
                          Material::Create(Color::white(), "Handle")});
  d.knife->transform().SetPosition({0, 1.05f, 0});
  d.knife->transform().SetLocalScale({1.3f, 1.3f, 1.3f});
  d.knife->transform().SetEulerAngles({0, 0, 25});
  // Without the spinner the knife keeps the pose set above, so a captured frame shows it at the
  // same angle whatever the capture time.
  if (spin) d.knife->AddComponent<Spinner>();

  GameObject* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetSortingOrder(0);
  Transform* root = &canvasGo->transform();

  GameObject* en = Panel("EnglishPanel", root, {0.5f, 1}, {0, -150}, {900, 170}, Color::white(), 40);
  d.englishLabel = Label("englishLabel", &en->transform(), "Knife Course", 96, {0.08f, 0.1f, 0.45f, 1});
  // The offsets differ by 200 and each panel is 170 high, which leaves a gap of 30 between them.
  GameObject* zh = Panel("ChinesePanel", root, {0.5f, 1}, {0, -350}, {900, 170}, Color::white(), 40);
  d.chineseLabel = Label("chineseLabel", &zh->transform(), "每日签到 领取奖励", 88, {0.08f, 0.1f, 0.45f, 1});

  Panel("radialBack", root, {0.2f, 0.62f}, {0, 0}, {260, 260}, {0.2f, 0.2f, 0.25f, 1}, 0);
  d.radialBar = Panel("radialBar", root, {0.2f, 0.62f}, {0, 0}, {240, 240}, {0.1f, 0.85f, 0.3f, 1}, 0);
  auto* fill = d.radialBar->GetComponent<Image>();
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Radial360);
  fill->SetFillOrigin(Image::Origin360Top);
  fill->SetFillAmount(0.75f);

  d.button = Panel("button", root, {0.5f, 0.12f}, {0, 0}, {620, 190}, {1.0f, 0.42f, 0.1f, 1}, 60);
  auto* button = d.button->AddComponent<Button>();
  Label("buttonLabel", &d.button->transform(), "PLAY", 100, Color::white());
  // Each click adds a quarter, and a full gauge drops to 0.25 rather than to empty: from 0.75 it
  // goes to 1, 0.25, 0.5, 0.75. Quarters are exact in floating point, so the test against 1 is met
  // without a tolerance. The handler keeps a raw pointer, so the image must exist whenever the
  // button can be clicked.
  button->onClick.AddListener(
      [fill] { fill->SetFillAmount(fill->fillAmount() >= 1 ? 0.25f : fill->fillAmount() + 0.25f); });
  return d;
}

}  // namespace engine
