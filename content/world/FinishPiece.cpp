/*
 * Assembles the finish as one object tree: scoring components on the root, ten slabs in a row
 * under a holder, then the catcher, its wall and the connection point behind them. Each slab
 * raises its own hit event, which goes to the FinishLine on the root and to the slab's sound.
 * PrizeSlabsMaker gets the holder, materials and empty labels here and does the equipping itself.
 * Every position derives from kSlabLength and kSlabCount, so changing either moves the whole tail
 * along.
 */
#include "content/world/FinishPiece.h"

#include <string>

#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/sounds/SynthSounds.h"
#include "content/world/ScreenLabel.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"
#include "game/knife/SlabHandler.h"
#include "game/presentation/BlipManager.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/world/FinishLine.h"
#include "game/world/PrizeSlabsMaker.h"
#include "game/world/TransformConnectionsHandler.h"

namespace content::world {

using course::Palette;
using engine::Color;
using engine::GameObject;

namespace {

// Sets font and colour but no text, so whoever receives the label has to fill it in.
engine::PackageText* Label(const std::string& name, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* text = go->AddComponent<engine::PackageText>();
  text->SetFontSize(64);
  text->SetColor(Color::white());
  go->AddComponent<ScreenLabel>();
  return text;
}
}  // namespace

GameObject* BuildFinishPiece() {
  GameObject* finish = GameObject::Create("Finish");
  auto* line = finish->AddComponent<FinishLine>();
  GameObject* holder = GameObject::Create("prizeSlabsHolder", &finish->transform());

  auto* maker = finish->AddComponent<PrizeSlabsMaker>();
  maker->prizeSlabsHolder = &holder->transform();
  maker->inGameScore = Int("InGameScore");
  maker->mainScore = Int("MainScore");
  maker->multipliers.assign(std::begin(kMultipliers), std::end(kMultipliers));
  const int runs = static_cast<int>(std::size(kMultipliers));
  // Stepping by 3 spreads four runs over the ten slab colours: indices 0, 3, 6 and 9, the last
  // being the final slab's colour. More multipliers would step past kSlabCount.
  for (int i = 0; i < runs; ++i)
    maker->circleMaterials.push_back(engine::Material::Create(Palette::Slab(i * 3, kSlabCount), "Slab"));
  maker->jackPotMat = engine::Material::Create(Palette::Gold(), "SlabJackpot");
  maker->jackPotMat->emission = {0.25f, 0.18f, 0.02f, 1};
  for (int i = 0; i < runs; ++i)
    maker->availableTextFields.push_back(Label("SlabLabel_" + std::to_string(i), &finish->transform()));
  maker->txt_jackPotChunks = Label("JackPotLabel", &finish->transform());

  // Slabs start every 1.4 units but are 1.35 long, which leaves a 0.05 gap between neighbours:
  // slab 0 covers 0 to 1.35 and slab 1 starts at 1.4.
  for (int i = 0; i < kSlabCount; ++i) {
    const float a = kSlabLength * static_cast<float>(i);
    const Color c = Palette::Slab(i, kSlabCount);
    GameObject* slab =
        course::MakePlank(("Slab_" + std::to_string(i)).c_str(), a, a + kSlabLength - 0.05f, 0, 2.6f, c);
    slab->transform().SetParent(&holder->transform(), true);
    slab->SetTag("SafeSpot_Finish");
    auto* handler = slab->AddComponent<SlabHandler>();
    handler->extraScore = Int("ExtraScore");
    // The listener sits on the finish root, above the slab in the same tree.
    handler->IAmHit.AddPersistent(line, &FinishLine::OnSlabHit);
    // The slab rings when the knife lands on it.
    auto* ring = slab->AddComponent<PlaySoundClip>();
    ring->selectedSoundID = kSoundSlab;
    // The cast picks the PlaySound overload that takes no arguments, as the event needs one exact
    // member pointer.
    handler->IAmHit.AddPersistent(ring, static_cast<void (PlaySoundClip::*)()>(&PlaySoundClip::PlaySound));
    auto* blip = slab->AddComponent<BlipManager>();
    blip->blipToMat = engine::Material::Create(Color::Lerp(c, Color::white(), 0.7f), "SlabBlip");
  }
  const float end = kSlabLength * kSlabCount;
  GameObject* catcher = GameObject::Create("Catcher", &finish->transform());
  // With ten slabs end is 14, so this trigger, 2 deep and centred at 15, begins right where the
  // slab row stops.
  catcher->transform().SetPosition({0, 2.5f, end + 1.0f});
  catcher->AddComponent<engine::BoxCollider>(engine::Vector3{3, 6, 2})->SetIsTrigger(true);
  GameObject* back = GameObject::Create("CatcherWall", &finish->transform());
  back->transform().SetPosition({0, 2.5f, end + 2.2f});
  back->AddComponent<engine::MeshFilter>(
      std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({3, 5, 0.3f})));
  back->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Material::Create(Palette::Gold(), "Catcher"));
  GameObject* connection = GameObject::Create("connetion", &finish->transform());
  // The wall is centred at 16.2 and 0.3 thick, so its back is at 16.35; connecting at 16.4 keeps
  // the next piece clear of it.
  connection->transform().SetLocalPosition({0, 0, end + 2.4f});
  finish->AddComponent<TransformConnectionsHandler>()->connetion = &connection->transform();
  return finish;
}

}  // namespace content::world
