/*
 * Connects a button to the cash-out window and follows the feature switch by polling it each
 * update. A click raises onShowTixianWin, then opens the window, whose callback raises
 * onBackFromTixianWin.
 */
#include "game/redpacket/ButtonTixian.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/redpacket/HongbaoCtrl.h"

namespace HongbaoStarter {

void ButtonTixian::Start() {
  // The scale is read before Update can zero it, since Update restores the button from this copy.
  initScale = transform().localScale();
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError(gameObject().name() + ": ButtonTixian needs a Button on its object");
    return;
  }
  button->onClick.RemoveAllListeners();
  engine::Ref<ButtonTixian> self(this);
  button->onClick.AddListener([self] {
    if (self) self->OnClickButton();
  });
}

void ButtonTixian::Update() {
  transform().SetLocalScale(HongbaoCtrl::isEnable() ? initScale : engine::Vector3{});
}

void ButtonTixian::OnClickButton() {
  if (!HongbaoCtrl::isEnable()) return;
  engine::Debug::Log("ButtonTixian: onShowTixianWin");
  onShowTixianWin.Invoke();
  // The callback may run after this button is destroyed, so it holds a checked reference instead
  // of a bare this.
  engine::Ref<ButtonTixian> self(this);
  HongbaoCtrl::ShowTixianWin([self] {
    engine::Debug::Log("ButtonTixian: onBackFromTixianWin");
    if (self) self->onBackFromTixianWin.Invoke();
  });
}

}  // namespace HongbaoStarter
