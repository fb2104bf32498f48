#pragma once
// What the sign-in calendar needs of the shop: the knives of its page with their
// ownership, unlocking one, and showing the shop. One small interface so the calendar does
// not care which catalogue stands behind it.
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class Texture;
}

class SignKnifeShop {
 public:
  struct Knife {
    int ID = 0;
    bool unlocked = false;
    std::shared_ptr<engine::Texture> icon;  // may be empty
    engine::Color color{1, 1, 1, 1};        // the picture's tint when there is no icon
  };

  virtual ~SignKnifeShop() = default;
  virtual std::vector<Knife> PageKnives() = 0;
  virtual void Unlock(int id) = 0;
  virtual void OpenShop() = 0;
};
