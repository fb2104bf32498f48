// Scene 2: the map between levels, with the button that goes on to the game scene.
#include "content/scenes/Scenes.h"
#include "content/scenes/ScreenTexts.h"
#include "content/scenes/UiKit.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/IntValue.h"
#include "game/data/RestartScriptableObject.h"
#include "game/knife/SmallComponents.h"

namespace content::scenes {

void BuildMapScene() {
  auto& db = engine::AssetDatabase::Instance();
  engine::Canvas* canvas = ui::MakeCanvas("MapCanvas", 0);
  engine::Transform* root = &canvas->transform();
  ui::MakeImage("Background", root, {0.5f, 0.5f}, {}, {0.62f, 0.85f, 0.6f, 1});
  const int level = db.Get<DataSystem::IntValue>("PlayerLevel")->MyValue() + 1;
  ui::MakeLabel("MapTitle", root, "LEVEL " + std::to_string(level), 96, ui::Palette::Ink(), {0.5f, 0.78f},
                {900, 160});
  // Stepping stones of the road so far, the next one highlighted.
  for (int i = 0; i < 5; ++i) {
    const bool next = i == 4;
    ui::MakeImage("Stop" + std::to_string(i), root, {0.25f + 0.125f * i, 0.5f + (i % 2 ? 0.05f : -0.05f)},
                  {next ? 150.f : 110.f, next ? 150.f : 110.f},
                  next ? ui::Palette::Primary() : engine::Color::white(), next ? 75.f : 55.f);
  }
  engine::Button* button =
      ui::MakeButton("continueButton", root, "CONTINUE", {0.5f, 0.22f}, {560, 160}, ui::Palette::Primary());
  // The map runs at normal speed whatever the level left the time scale at.
  engine::GameObject::Create("MapKnife")->AddComponent<MapKnifeLerper>();
  auto* restart = db.Get<DataSystem::RestartScriptableObject>("RestartScriptableObject");
  button->onClick.AddPersistent([restart] {
    if (restart) restart->LoadPlayScene();
  });
  LocaliseMapScreen();
}

}  // namespace content::scenes
