/*
 * Switches a window on and off around one stored callback.
 */
#include "game/redpacket/HongbaoUI.h"

namespace HongbaoStarter {

void HongbaoUI::Show(std::function<void()> handler) {
  handlerBack = std::move(handler);
  gameObject().SetActive(true);
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
  gameObject().SetActive(false);
  // The callback is moved out before it runs, so one that shows this window again does not lose
  // its new callback.
  auto handler = std::move(handlerBack);
  handlerBack = nullptr;
  if (invokeHandlerBack && handler) handler();
}

bool HongbaoUI::IsShowing() const { return gameObject().activeInHierarchy(); }

}  // namespace HongbaoStarter
