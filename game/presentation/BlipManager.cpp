/*
 * Blinks by giving the renderer a private copy of its material and blending that copy's colour and
 * emission frame by frame. Begin prepares the copies and takes the running flag, one of the two
 * coroutines moves the blend, and the coroutine gives the flag back at its end.
 */
#include "game/presentation/BlipManager.h"

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;

void BlipManager::Start() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

namespace {
// Materials are engine objects and do not copy; take their look by field.
std::shared_ptr<engine::Material> CopyLook(const engine::Material& m) {
  auto c = std::make_shared<engine::Material>(m.color);
  c->mainTexture = m.mainTexture;
  c->lit = m.lit;
  c->toon = m.toon;
  c->shadeColor = m.shadeColor;
  c->toonThreshold = m.toonThreshold;
  c->emission = m.emission;
  c->transparent = m.transparent;
  c->receiveFog = m.receiveFog;
  c->renderQueue = m.renderQueue;
  return c;
}
}  // namespace

bool BlipManager::Begin() {
  if (blipRUnning || !meshRenderer || !blipToMat || !meshRenderer->sharedMaterial()) return false;
  blipRUnning = true;
  startMatr = CopyLook(*meshRenderer->sharedMaterial());
  // Two copies are needed: startMatr stays as the fixed starting look while working is changed,
  // and the material shared with other objects is not touched.
  working = CopyLook(*startMatr);
  meshRenderer->SetSharedMaterial(working);
  return true;
}

void BlipManager::Blend(float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // With noLerp there are no steps between: any blend above 0 shows the full target.
  if (noLerp) t = t > 0 ? 1 : 0;
  working->color = Color::Lerp(startMatr->color, blipToMat->color, t);
  working->emission = Color::Lerp(startMatr->emission, blipToMat->emission, t);
}

void BlipManager::ColorBlipOnce() {
  if (Begin()) StartCoroutine(Once());
}

void BlipManager::ColorBlippingRepeatedly() {
  if (Begin()) StartCoroutine(Repeatedly());
}

engine::Routine BlipManager::Once() {
  for (float e = 0; e < blipDuration; e += engine::Time::deltaTime()) {
    Blend(e / blipDuration);
    co_await engine::NextFrame{};
  }
  // The way back takes as long again, so a blipDuration of 1 makes a blink of two seconds.
  for (float e = 0; e < blipDuration; e += engine::Time::deltaTime()) {
    Blend(1 - e / blipDuration);
    co_await engine::NextFrame{};
  }
  // The loop can stop just short of 0. The exact start look must be back before the flag clears,
  // since the next Begin copies whatever the renderer shows.
  Blend(0);
  blipRUnning = false;
}

engine::Routine BlipManager::Repeatedly() {
  for (float e = 0; e < blipDuration; e += engine::Time::deltaTime()) {
    // Moves the sine from -1..1 to 0..1. It runs on global time, so a pulse can begin at any point
    // of the wave.
    Blend((std::sin(engine::Time::time() * repeatedBlippingSpeed) + 1) / 2);
    co_await engine::NextFrame{};
  }
  // Eases back over half a second from the full target, wherever the pulse stopped: at 0.1 s the
  // blend is 0.8.
  for (float e = 0; e < 0.5f; e += engine::Time::deltaTime()) {
    Blend(1 - e / 0.5f);
    co_await engine::NextFrame{};
  }
  Blend(0);
  blipRUnning = false;
}
