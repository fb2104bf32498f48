/*
 * Creates and tracks the single overlay and sets its place among the canvases. inst builds it on
 * demand, and both inst and Awake call Init, so the windows are hidden before a caller can show
 * one.
 */
#include "game/redpacket/HongbaoUIs.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace HongbaoStarter {

HongbaoUIs* HongbaoUIs::inst() {
  if (!inst_) {
    const engine::Prefab* prefab = engine::Resources::Instance().LoadPrefab(kResource);
    if (!prefab) {
      engine::Debug::LogError(std::string("HongbaoUIs: no resource ") + kResource);
      return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*prefab);
    // Awake may already have registered the new overlay during Instantiate.
    if (!inst_) inst_ = go->GetComponent<HongbaoUIs>();
  }
  if (HongbaoUIs* overlay = inst_.get()) {
    overlay->Init();
    return overlay;
  }
  return nullptr;
}

// Examples: 200 gives 1001, 1500 gives 1501, and 40000 is held at 32766.
int HongbaoUIs::OrderAbove(int highest) { return std::min(std::max(highest, kMinOrder) + 1, kMaxOrder); }

void HongbaoUIs::Awake() {
  Init();
  if (!inst_) {
    inst_ = this;
  } else if (inst_.get() != this) {
    engine::Destroy(&gameObject());
  }
}

void HongbaoUIs::Init() {
  if (inited) return;
  // Set before the windows are hidden, because their callbacks may reach inst and so call Init
  // again.
  inited = true;
  canvas = GetComponent<engine::Canvas>();
  if (!canvas) engine::Debug::LogError(gameObject().name() + ": HongbaoUIs has no canvas");
  for (const auto& ui : uis)
    if (HongbaoUI* window = ui.get()) window->Hide(true);
}

void HongbaoUIs::Start() {
  int highest = kMinOrder;
  for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>())
    if (c != canvas) highest = std::max(highest, c->sortingOrder());
  if (canvas) canvas->SetSortingOrder(OrderAbove(highest));
}

void HongbaoUIs::OnDestroy() {
  // A second copy being destroyed must not clear the reference to the overlay in use.
  if (inst_.get() == this) inst_ = nullptr;
}

void HongbaoUIs::HideAll() {
  for (const auto& ui : uis)
    if (HongbaoUI* window = ui.get(); window && window->IsShowing()) window->Hide(true);
}

bool HongbaoUIs::isShowingAny() const {
  return std::any_of(uis.begin(), uis.end(), [](const auto& ui) { return ui && ui->IsShowing(); });
}

void HongbaoUIs::SetVisible(bool vis) {
  if (canvas) canvas->SetEnabled(vis);
}

}  // namespace HongbaoStarter
