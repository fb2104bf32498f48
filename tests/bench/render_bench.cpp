// CPU cost of building one frame's draw list: 300 meshes in view and 100 UI elements
// (images, filled bars and labels) on two canvases. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/course/KnifeModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

// The scene is built once and stays still, so the timed loop holds only Renderer::Build refilling
// the same frame.
static void BM_BuildFrameDrawList(benchmark::State& state) {
  Runtime rt;
  Screen::SetSize(540, 960);
  Renderer renderer;
  GameObject* cam = GameObject::Create("cam");
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 3, -6});
  cam->transform().LookAt({0, 0, 20});
  auto box = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
  auto knife = std::make_shared<Mesh>(content::KnifeModel());
  auto mat = Material::Create(Color::red());
  for (int i = 0; i < 300; ++i) {
    GameObject* go = GameObject::Create("m" + std::to_string(i));
    // Every tenth object is a knife: 30 knives and 270 boxes, sharing two meshes and one material.
    go->AddComponent<MeshFilter>(i % 10 == 0 ? knife : box);
    go->AddComponent<MeshRenderer>(mat);
    // A grid of 10 columns, 3 rows and 10 layers. The integer divisions pick row and layer: i =
    // 299 gives x 4, y 2, z 29.
    go->transform().SetPosition({float(i % 10) - 5, float((i / 10) % 3), float(i / 30) * 3 + 2});
  }
  for (int c = 0; c < 2; ++c) {
    GameObject* canvasGo = GameObject::Create("canvas");
    canvasGo->AddComponent<Canvas>()->SetSortingOrder(c);
    for (int i = 0; i < 50; ++i) {
      GameObject* go = GameObject::Create("ui", &canvasGo->transform());
      RectTransform& r = RectTransform::Of(*go);
      // Both anchors are the same point, so the size delta below is the element's full size.
      // Across a canvas x runs from 0.1 to 0.884; y is 0.2 on the first canvas and 0.6 on the
      // second.
      r.SetAnchors({0.1f + 0.016f * i, 0.2f + c * 0.4f}, {0.1f + 0.016f * i, 0.2f + c * 0.4f});
      r.SetSizeDelta({120, 60});
      // Of each five elements one is a label, one a filled bar, one a rounded image and two plain
      // images, which makes 20, 20, 20 and 40 over both canvases.
      if (i % 5 == 4) {
        go->AddComponent<PackageText>()->SetText("x" + std::to_string(i * 37));
      } else {
        auto* img = go->AddComponent<Image>();
        if (i % 5 == 1) {
          img->SetType(Image::Type::Filled);
          img->SetFillAmount(0.6f);
        } else if (i % 5 == 2) {
          img->SetCornerRadius(20);
        }
      }
    }
  }
  FrameDrawList frame;
  renderer.Build(frame);  // warms the glyph cache
  for (auto _ : state) {
    renderer.Build(frame);
    benchmark::DoNotOptimize(frame.ui.vertices.data());
  }
  // Read from the last Build; with a still scene they describe each iteration.
  state.counters["meshDraws"] = static_cast<double>(frame.meshDrawCount());
  state.counters["uiVertices"] = static_cast<double>(frame.ui.vertices.size());
}
BENCHMARK(BM_BuildFrameDrawList)->Unit(benchmark::kMicrosecond);
