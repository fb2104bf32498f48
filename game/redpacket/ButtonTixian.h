#pragma once
// A cash-out entry button for any scene: zero-scaled (invisible, untouchable) while the
// red-packet feature is off; a click opens the cash-out window.
#include "engine/core/Component.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Vector.h"

namespace HongbaoStarter {

class ButtonTixian : public engine::Component {
 public:
  engine::ResponseList<> onShowTixianWin;
  engine::ResponseList<> onBackFromTixianWin;
  engine::Vector3 initScale{1, 1, 1};

  void Start() override;
  void Update();
  void OnClickButton();
};

}  // namespace HongbaoStarter
