#include "content/Content.h"

#include "content/scenes/PresentationObjects.h"
#include "content/scenes/Scenes.h"
#include "content/shop/KnifeCatalogue.h"
#include "content/sounds/SynthSounds.h"
#include "content/values/Values.h"

namespace content {

void RegisterContent() {
  // Values and events first: everything else is wired to them.
  RegisterValues();
  RegisterSounds();
  shop::RegisterCatalogue();
  scenes::RegisterPresentationAssets();
  RegisterScenes();
}

}  // namespace content
