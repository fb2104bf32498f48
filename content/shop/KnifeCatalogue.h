#pragma once
// The knife shop's catalogue as authored: three pages of twelve knives, each a distinct
// procedural model with a name and a price rising along the catalogue. Knife 0 is the
// default knife; the third page's knives are not for sale (progression, videos, the
// roulette and gifts give them).
#include <string>

namespace engine {
struct Prefab;
}

namespace content::shop {

inline constexpr int kPages = 3, kKnivesPerPage = 12, kKnives = kPages * kKnivesPerPage;

// Registers the page assets, the shop events and the selection holder
// ("GameSettings/ShopPage0".., "Events/S_OnItemUnlocked", "Events/S_OnItemSelected",
// "GameSettings/SelectedShopItemBlade").
void RegisterCatalogue();
// The model of knife `id` as the shop shows it, and as it flies (the same model with a
// marker child named "FlyingKnife_<id>", so tools can tell which knife is in play).
const engine::Prefab* ShopModel(int id);
const engine::Prefab* FlightModel(int id);
std::string PageAssetName(int page);

}  // namespace content::shop
