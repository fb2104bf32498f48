#pragma once
// The new-user red-packet window: shows the packet's amount; claiming adds it to the saved
// balance once and hands the pending callback on to the cash-out window.
//
// Editor wiring: txtAmount; the claim button calls OnClick_ButtonClaim.
#include "game/redpacket/HongbaoUI.h"

namespace engine {
class TextBase;
}

namespace HongbaoStarter {

class HongbaoWin : public HongbaoUI {
 public:
  engine::TextBase* txtAmount = nullptr;

  void Awake() override;
  void Show(std::function<void()> handler) override;
  void OnClick_ButtonClaim();
};

}  // namespace HongbaoStarter
