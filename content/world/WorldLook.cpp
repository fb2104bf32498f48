/*
 * Applies the generated world's colours to the render settings and the start plank, then points
 * the progress tracker at the knife and finish and restarts it. It has to run after generation,
 * because the finish is looked up by name in the scene.
 */
#include "content/world/WorldLook.h"

#include "content/Wiring.h"
#include "content/world/WorldStyle.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/world/ProgressionTracker.h"

namespace content::world {

void WorldLook::OnLevelGenerated() {
  auto* bonusFlag = Bool("BonusLevelActive");
  const WorldStyle& s = StyleFor(Int("CurrentWorld")->MyValue(), bonusFlag && bonusFlag->MyValue());
  engine::RenderSettings::skyTop = s.skyTop;
  engine::RenderSettings::skyBottom = s.skyBottom;
  engine::RenderSettings::fogColor = s.fog;
  // The start plank was laid before the world was known.
  if (engine::GameObject* start = engine::GameObject::Find("StartPlank"))
    if (auto* r = start->GetComponent<engine::MeshRenderer>())
      r->SetSharedMaterial(engine::Material::Create(s.wood, "Wood"));
  // The colours above apply even when no tracker is set.
  if (!tracker) return;
  if (engine::GameObject* knife = engine::GameObject::Find("Knife")) tracker->knife = &knife->transform();
  tracker->gameStart = {0, 0, 0};
  if (engine::GameObject* finish = engine::GameObject::Find("Finish"))
    tracker->gamefinish = finish->transform().position();
  // Stopping first keeps repeated generations from leaving several Tracker routines running at
  // once.
  tracker->StopAllCoroutines();
  tracker->StartCoroutine(tracker->Tracker());
}

}  // namespace content::world
