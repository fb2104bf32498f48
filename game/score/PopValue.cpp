/*
 * Hands each scored value to one of the child popups in rotation and counts the cut in
 * PlayerPrefs. Start must collect the children before PopHere can show anything; PopFeedback works
 * apart from the pool and instantiates its own labelled copy.
 */
#include "game/score/PopValue.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/score/PopupValueDisplayHandler.h"

void PopValue::Start() {
  cam_main = engine::Camera::main();
  // Passing true also finds inactive children, which PopHere activates when their turn comes.
  popupdisplayHandlers = GetComponentsInChildren<PopupValueDisplayHandler>(true);
  if (popupdisplayHandlers.empty())
    engine::Debug::LogError(gameObject().name() + ": PopValue has no popup children");
}

void PopValue::PopHere(int value, engine::Vector3 worldSpacePosition) {
  engine::PlayerPrefs::SetInt(kSliceKey, engine::PlayerPrefs::GetInt(kSliceKey, 0) + 1);
  engine::PlayerPrefs::Save();
  // The slice is already counted, so an empty pool loses only the popup.
  if (popupdisplayHandlers.empty()) return;
  if (childCounter < 0 || childCounter >= static_cast<int>(popupdisplayHandlers.size())) childCounter = 0;
  PopupValueDisplayHandler* popup = popupdisplayHandlers[childCounter];
  // Activated first because SetPopup starts a coroutine on the popup.
  popup->gameObject().SetActive(true);
  popup->SetPopup(value, worldSpacePosition);
  ++childCounter;
  if (childCounter >= static_cast<int>(popupdisplayHandlers.size())) childCounter = 0;
}

void PopValue::PopFeedback(const std::string& value) {
  if (!myRect || !popupValue.build) return;
  engine::GameObject* copy =
      engine::Instantiate(popupValue, myRect->transform().position(), {}, &myRect->transform());
  myRect->transform().SetLocalPosition({0, 0, 0});
  if (!copy) return;
  if (auto* label = copy->GetComponentInChildren<engine::TextBase>()) label->SetText(value);
}
