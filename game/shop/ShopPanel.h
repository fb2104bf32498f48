#pragma once
// The shop panel's opening and closing. While it is open the game state is SHOP and the
// native push view is closed. The interstitial "pause" is shown on opening on the OPPO
// channel (except when the sign-in reward opened the shop) and on closing elsewhere.
#include "engine/core/Component.h"

namespace ShopUI {

class ShopPanel : public engine::Component {
 public:
  static constexpr const char* kPlacement = "pause";

  void OnEnable() override;
  void OnDisable() override;
  void CloseSho();
};

}  // namespace ShopUI
