// The menu's pieces that follow the A/B switches: the coin balance shows only while the
// coins test is on, and the cohort line tells a tester which cohort the build runs (the
// publisher assigns cohorts outside the game). Both answer the end of the A/B set-up.
#include "content/Wiring.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiKit.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abtest/CheckMyAbTest.h"
#include "game/abtest/CheckZonningAbTest.h"
#include "game/abtest/GetCohort.h"
#include "game/data/StringValue.h"
#include "game/shop/ShopCoinsLabel.h"
#include "game/world/LevelGeneration.h"

namespace content::scenes {

void BuildAbTestObjects() {
  engine::GameObject* menu = engine::GameObject::Find("PreStartCanvas");
  if (!menu) {
    engine::Debug::LogError("AbTestObjects: the game scene has no PreStartCanvas");
    return;
  }
  engine::Transform* root = &menu->transform();

  engine::Image* badge =
      ui::MakeImage("MenuCoins", root, {1, 1}, {280, 100}, {1.0f, 0.78f, 0.25f, 1}, 50, {-170, -150});
  auto* coins = badge->gameObject().AddComponent<ShopUI::ShopCoinsLabel>();
  coins->coins = Int("MainScore");
  coins->label = ui::MakeLabel("MenuCoinsText", &badge->transform(), "0", 52, ui::Palette::Ink());
  auto* coinsSwitch = badge->gameObject().AddComponent<CheckMyAbTest>();
  coinsSwitch->abTest = Bool("UseCoins");
  // Hidden until the switches are set, so a run without the coins test never flashes it.
  badge->gameObject().SetActive(false);

  engine::PackageText* cohortText =
      ui::MakeLabel("CohortLabel", root, "", 30, ui::Palette::Ink(), {0, 0}, {460, 56}, {240, 40});
  cohortText->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* cohort = cohortText->gameObject().AddComponent<GetCohort>();
  cohort->cohort_txt = cohortText;
  cohort->cohort = Db().Get<DataSystem::StringValue>("Cohort");

  // The badge is off when the event comes, so an active object answers for it.
  auto* checks = engine::GameObject::Create("AbTestChecks", root);
  Listen(checks, "ONAbSetupDone")->OnRaiseEmpty.AddPersistent(coinsSwitch, &CheckMyAbTest::OnAbSetup);

  // The course that level generation builds is what the zoning test shapes.
  if (auto* generation = engine::FindObjectOfType<LevelGeneration>(true))
    generation->gameObject().AddComponent<CheckZonningAbTest>();
}

}  // namespace content::scenes
