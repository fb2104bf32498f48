#pragma once
// The red-packet feature's demo: four buttons that reset the store, run the packet check,
// open the cash-out window and cycle through sample tips, each result logged.
#include "engine/core/Component.h"

namespace HongbaoStarter {

class Test : public engine::Component {
 public:
  static inline int index = 0;

  void Start() override;
  void OnClickButtonReset();
  void OnClickButtonCheck();
  void OnClickButtonTixian();
  void OnClickButtonTip();
};

}  // namespace HongbaoStarter
