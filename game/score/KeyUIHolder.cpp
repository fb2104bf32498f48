/*
 * Draws the key count into the slots and animates a newly picked key. Start draws the count once;
 * KeyPickedUP starts the bar's drop and hands the key to Fly, which steers it towards its slot,
 * swaps that slot's images on arrival and then plays the drop backwards. The count must already
 * include the new key when Fly starts, since SlotOfLastKey derives the slot from it.
 */
#include "game/score/KeyUIHolder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/IntValue.h"
#include "game/data/Vector3Value.h"

namespace {
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void KeyUIHolder::Start() {
  cam_main = engine::Camera::main();
  if (!chestKeys) {
    engine::Debug::LogError(gameObject().name() + ": KeyUIHolder has no chestKeys");
    return;
  }
  ShowKeys(chestKeys->MyValue());
}

void KeyUIHolder::ShowKeys(int keys) {
  for (size_t i = 0; i < keysFilled.size(); ++i) {
    const bool filled = static_cast<int>(i) < keys;
    Show(keysFilled[i], filled);
    if (i < keysEmpty.size()) Show(keysEmpty[i], !filled);
  }
}

// Gives -1 when there is no slot to aim at. Otherwise, with 3 slots, a count of 2 gives slot 1, a
// count of 5 is held at slot 2 and a count of 0 at slot 0.
int KeyUIHolder::SlotOfLastKey() const {
  const int slots = static_cast<int>(std::min(keysEmpty.size(), keysFilled.size()));
  if (slots == 0 || !chestKeys) return -1;
  return std::clamp(chestKeys->MyValue() - 1, 0, slots - 1);
}

void KeyUIHolder::KeyPickedUP(engine::Transform* key) {
  if (dropAnimator) {
    dropAnimator->gameObject().SetActive(true);
    dropAnimator->SetEnabled(true);
    dropAnimator->Play(kDropState, 0);
  }
  if (!key) return;
  key->SetParent(nullptr, true);
  StartCoroutine(Fly(engine::Ref<engine::GameObject>(&key->gameObject())));
}

engine::Routine KeyUIHolder::Fly(engine::Ref<engine::GameObject> key) {
  const engine::Vector3 start = key->transform().position();
  float elapsed = 0;
  const int slot = SlotOfLastKey();
  while (elapsed < kFlightSeconds) {
    elapsed += engine::Time::deltaTime();
    if (!key) co_return;
    if (!cam_main) cam_main = engine::Camera::main();
    // With no usable slot or camera the key heads for the stored worldPosition, or stays where it
    // is without one.
    engine::Vector3 target = worldPosition ? worldPosition->MyValue() : start;
    if (cam_main && slot >= 0 && keysEmpty[slot]) {
      const engine::Rect r = engine::RectTransform::Of(keysEmpty[slot]->gameObject()).screenRect();
      camRaycast = cam_main->ScreenPointToRay(r.center());
      target = camRaycast.origin + camRaycast.direction * vectorLength;
      if (worldPosition) worldPosition->SetMyValue(target);
    }
    key->transform().SetPosition(engine::Vector3::Lerp(start, target, elapsed / kFlightSeconds));
    co_await engine::NextFrame{};
  }
  if (slot >= 0) {
    Show(keysFilled[slot], true);
    Show(keysEmpty[slot], false);
  }
  if (key) key->SetActive(false);
  float t = 0;
  while (dropAnimator) {
    // Runs the state from its end to its start in 0.4 s (t = 0.2 gives 0.5), then holds the first
    // pose until t passes 0.9.
    const float at = std::max(0.0f, 1 - t / 0.4f);
    if (dropAnimator->HasState(kDropState)) dropAnimator->Play(kDropState, at);
    if (t > 0.9f) {
      dropAnimator->gameObject().SetActive(false);
      break;
    }
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
}
