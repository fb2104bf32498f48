#pragma once
// Marks the shop's refresh root for the editor; it has no behaviour.
#include "engine/core/Component.h"

namespace ShopUI {

class ShopRefresher : public engine::Component {};

}  // namespace ShopUI
