#include "content/Content.h"

#include "content/scenes/PresentationObjects.h"
#include "content/scenes/Scenes.h"
#include "content/shop/KnifeCatalogue.h"
#include "content/sounds/SynthSounds.h"
#include "content/values/Values.h"
#include "engine/core/AssetDatabase.h"
#include "game/data/BoolValue.h"
#include "game/diagnostics/AutoQuality.h"

namespace content {

void RegisterContent() {
  // Values and events first: everything else is wired to them.
  RegisterValues();
  RegisterSounds();
  shop::RegisterCatalogue();
  scenes::RegisterPresentationAssets();
  RegisterScenes();
  // Once per run, before the first scene: the device's rank clips every scene's cameras.
  Tarvex::Analysis::Optimization::AutoQuality::AssessQuality();
}

}  // namespace content

namespace content {

void SwitchDebugOn() {
  if (auto* debug = engine::AssetDatabase::Instance().Get<DataSystem::BoolValue>("UseDebugPannel"))
    debug->SetMyValue(true);
}

}  // namespace content
