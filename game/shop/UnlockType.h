#pragma once
// How a catalogue page's knives become owned: bought with coins from the page's grid, or
// given by another feature (progression, rewards, videos, chests, the roulette).
#include <cstdint>

namespace ShopUI {

enum class UnlockType : int32_t { CurrencyUnlock = 0, CustomUnlock = 1 };

}  // namespace ShopUI
