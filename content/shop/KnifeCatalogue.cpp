/*
 * Derives everything about a knife from its id: ShapeOf computes proportions and colours, MeshOf
 * and BuildModel make the model, PriceOf gives the cost. Each id has two prefabs, one for the shop
 * and one for play, listed on the first valid ShopModel or FlightModel call and kept until the
 * program ends. RegisterCatalogue adds page assets whose factories fill in the items, with id =
 * page * kKnivesPerPage + position. Moving a name in kNames therefore gives it another knife's
 * look, price and page.
 */
#include "content/shop/KnifeCatalogue.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "content/course/KnifeModel.h"
#include "content/course/KnifePrefab.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DataCenter.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/SelectedShopItemBlade.h"
#include "game/shop/ShopEvent.h"

namespace content::shop {

namespace {

using engine::Color;
using ShopUI::UnlockType;

// One row per page, and the row's index is the page number in the asset name. The last three
// fields end up in the page's randomAssign, getExtraMoneyRW and availabilityCost.
struct PageSetup {
  const char* name;
  UnlockType type;
  bool randomAssign, extraMoney;
  int randomCost;
};
constexpr PageSetup kPageSetups[kPages] = {
    {"Classic", UnlockType::CurrencyUnlock, false, true, 0},
    {"Hunter", UnlockType::CurrencyUnlock, false, true, 0},
    {"Legend", UnlockType::CustomUnlock, true, false, 1000},
};

// Indexed by knife id. Too many names won't compile, but too few do, and leave null pointers at
// the end.
constexpr const char* kNames[kKnives] = {
    "Kitchen Knife", "Paring Knife", "Steak Knife",   "Lucky Dagger", "Butcher",      "Utility",
    "Bread Saw",     "Santoku",      "Ranger",        "Cherry Blade", "Mint Cleaver", "Sunset Tanto",
    "Hunter",        "Bowie",        "Fang",          "Skinner",      "Timber Saw",   "Trailblazer",
    "Scout",         "Marsh Dagger", "Grizzly",       "Falcon",       "Storm Tanto",  "Wolf Fang",
    "Dragon Tooth",  "Frost Edge",   "Ember",         "Moonlight",    "Thunder",      "Phoenix",
    "Shadow",        "Crystal",      "Royal Cleaver", "Samurai",      "Golden Crown", "Star Breaker"};

// Two-colour families: blade, guard and handle per knife, cool to hot along the catalogue.
constexpr std::array<Color, 12> kBlades = {{{0.86f, 0.89f, 0.93f, 1},
                                            {0.78f, 0.82f, 0.88f, 1},
                                            {0.95f, 0.72f, 0.75f, 1},
                                            {0.72f, 0.9f, 0.85f, 1},
                                            {0.98f, 0.86f, 0.55f, 1},
                                            {0.7f, 0.78f, 0.98f, 1},
                                            {0.9f, 0.9f, 0.9f, 1},
                                            {0.55f, 0.6f, 0.7f, 1},
                                            {0.75f, 0.95f, 1.0f, 1},
                                            {1.0f, 0.6f, 0.35f, 1},
                                            {0.35f, 0.32f, 0.45f, 1},
                                            {1.0f, 0.84f, 0.3f, 1}}};
constexpr std::array<Color, 9> kHandles = {{{0.45f, 0.26f, 0.14f, 1},
                                            {0.15f, 0.15f, 0.18f, 1},
                                            {0.62f, 0.16f, 0.18f, 1},
                                            {0.18f, 0.4f, 0.3f, 1},
                                            {0.2f, 0.3f, 0.6f, 1},
                                            {0.55f, 0.4f, 0.25f, 1},
                                            {0.4f, 0.2f, 0.5f, 1},
                                            {0.85f, 0.85f, 0.8f, 1},
                                            {0.1f, 0.1f, 0.1f, 1}}};
constexpr std::array<Color, 5> kGuards = {{{0.85f, 0.68f, 0.2f, 1},
                                           {0.6f, 0.62f, 0.66f, 1},
                                           {0.3f, 0.3f, 0.34f, 1},
                                           {0.78f, 0.45f, 0.2f, 1},
                                           {1.0f, 0.84f, 0.3f, 1}}};

content::KnifeShape ShapeOf(int id) {
  content::KnifeShape s;
  if (id == 0) return s;  // the default knife, as the course knife has always looked
  const int page = id / kKnivesPerPage;
  // The remainder keeps the value within 0 to 5, so BladeStyle needs a style for each of these
  // numbers. Adding the page shifts the sequence from one page to the next.
  s.style = static_cast<content::BladeStyle>((id + page) % 6);
  const float step = static_cast<float>((id * 7) % 5) / 4.0f;  // 0..1, varied per knife
  // Knife 2 gives 14 % 5 = 4, so step is 1 and the blade 0.8 long; knife 5 gives 0 and a blade of
  // 0.6.
  s.bladeLength = 0.6f + 0.2f * step;
  // Longer blades are slimmer: the width falls from 0.18 at step 0 to 0.13 at step 1. A cleaver is
  // 0.24 wide at any length.
  s.bladeWidth = s.style == content::BladeStyle::Cleaver ? 0.24f : 0.13f + 0.05f * (1 - step);
  s.guardWidth = 0.18f + 0.03f * static_cast<float>(id % 4);
  s.guardLength = 0.04f + 0.02f * static_cast<float>(id % 3);
  s.handleLength = 0.38f + 0.02f * static_cast<float>(id % 4);
  s.handleRadius = 0.04f + 0.006f * static_cast<float>(id % 3);
  // Ids with remainder 2, such as 2, 7 and 12, get scale 0; the others get 1.1, 1.25 or 1.4.
  s.pommelScale = id % 5 == 2 ? 0.0f : 1.1f + 0.15f * static_cast<float>(id % 3);
  // Each page walks the colour families from its own start, so no two knives match.
  s.bladeColor = kBlades[(id + 5 * page) % kBlades.size()];
  // Dividing by 2 gives neighbours such as knives 2 and 3 the same handle colour, and dividing by
  // 3 below does the same for guards in threes, so the parts change at different rates.
  s.handleColor = kHandles[(id / 2 + 4 * page) % kHandles.size()];
  s.guardColor = kGuards[(id / 3 + page) % kGuards.size()];
  return s;
}

// Each knife's mesh is built once and shared by all its models: the shop's icon makers and
// the knife in play make them again at every level load. Nothing writes a knife's mesh.
std::shared_ptr<engine::Mesh> MeshOf(int id, const content::KnifeShape& shape) {
  // One slot per knife, filled on first use. The id alone is the key, so a different shape passed
  // later for the same id has no effect. at() throws on an id beyond the catalogue.
  static std::vector<std::shared_ptr<engine::Mesh>> meshes(kKnives);
  std::shared_ptr<engine::Mesh>& mesh = meshes.at(static_cast<size_t>(id));
  if (!mesh) mesh = std::make_shared<engine::Mesh>(content::KnifeModel(shape));
  return mesh;
}

engine::GameObject* BuildModel(int id) {
  engine::GameObject* model = engine::GameObject::Create("KnifeModel");
  const content::KnifeShape shape = ShapeOf(id);
  model->AddComponent<engine::MeshFilter>(MeshOf(id, shape));
  auto blade = engine::Material::Create(shape.bladeColor, "Blade");
  blade->toonThreshold = 0.3f;
  // The materials go in the order blade, guard, handle, which has to match the parts of the mesh.
  // They are created for each model, unlike the mesh, so recolouring one through its materials
  // leaves the others alone.
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {blade, engine::Material::Create(shape.guardColor, "Guard"),
       engine::Material::Create(shape.handleColor, "Handle")});
  return model;
}

struct Models {
  // ShopModel and FlightModel hand out addresses of these elements. The lists are filled once in
  // the constructor and a deque doesn't move its elements when it grows at the end, so the
  // addresses stay good.
  std::deque<engine::Prefab> shop, flight;
  Models() {
    for (int id = 0; id < kKnives; ++id) {
      // The id is captured by value, because the factory runs long after the loop variable is
      // gone.
      shop.push_back({"Shop/Knife_" + std::to_string(id), [id] { return BuildModel(id); }});
      flight.push_back({"Shop/FlyingKnife_" + std::to_string(id), [id] {
                          engine::GameObject* model = BuildModel(id);
                          // The knife in play burns at the top multiplier.
                          course::AddBurningBlade(*model, *model->GetComponent<engine::MeshRenderer>());
                          engine::GameObject::Create("FlyingKnife_" + std::to_string(id),
                                                     &model->transform());
                          return model;
                        }});
    }
  }
};

Models& AllModels() {
  static Models m;
  return m;
}

// Knife 2 costs 100 + 50 + 10 = 160, knife 3 costs 100 + 100 + 40 = 240 and knife 35 costs 13360.
// Knife 0 needs its own case, since the formula would charge 60 for it.
int PriceOf(int id) {
  if (id == 0) return 0;
  // 100 for the first knife, then rising faster along the catalogue.
  return 100 + 50 * (id - 1) + 10 * (id - 1) * (id - 1);
}

}  // namespace

std::string PageAssetName(int page) { return "ShopPage" + std::to_string(page); }

// An id outside the catalogue gives null, so callers holding a stored or computed id have to check
// the result.
const engine::Prefab* ShopModel(int id) { return id >= 0 && id < kKnives ? &AllModels().shop[id] : nullptr; }
const engine::Prefab* FlightModel(int id) {
  return id >= 0 && id < kKnives ? &AllModels().flight[id] : nullptr;
}

void RegisterCatalogue() {
  auto& db = engine::AssetDatabase::Instance();
  // Registered with a folder in front, but fetched by the page factories under the last part of
  // the name alone.
  db.Register<ShopUI::ShopEvent>("Events/S_OnItemUnlocked");
  db.Register<ShopUI::ShopEvent>("Events/S_OnItemSelected");
  db.Register<ShopUI::SelectedShopItemBlade>("GameSettings/SelectedShopItemBlade");
  for (int p = 0; p < kPages; ++p) {
    // Copies p, so the factory still knows its page when it runs after the loop.
    db.Register("GameSettings/" + PageAssetName(p), [p]() -> std::unique_ptr<engine::Asset> {
      auto& adb = engine::AssetDatabase::Instance();
      auto page = std::make_unique<ShopUI::PageScriptableObject>();
      const PageSetup& setup = kPageSetups[p];
      page->pageName = setup.name;
      page->thisPageUnlockType = setup.type;
      // Not the same field as MySelectedItem below: this one is the integer asset, the other the
      // selected blade asset, and only the first letter's case tells them apart.
      page->mySelectedItem = adb.Get<DataSystem::IntValue>("SelectedItem");
      page->S_OnItemUnlocked = adb.Get<ShopUI::ShopEvent>("S_OnItemUnlocked");
      page->S_OnItemSelected = adb.Get<ShopUI::ShopEvent>("S_OnItemSelected");
      page->MySelectedItem = adb.Get<ShopUI::SelectedShopItemBlade>("SelectedShopItemBlade");
      page->currency = adb.Get<DataSystem::IntValue>("MainScore");
      page->randomAssign = setup.randomAssign;
      page->getExtraMoneyRW = setup.extraMoney;
      // Random unlocks are paid from the same purse as direct purchases.
      page->randomAvailabilityCurrency = page->currency;
      page->availabilityCost = setup.randomCost;
      for (int i = 0; i < kKnivesPerPage; ++i) {
        const int id = p * kKnivesPerPage + i;
        ShopUI::ShopItem& item = page->myItems.emplace_back();
        item.Name = kNames[id];
        item.Price = PriceOf(id);
        item.item = ShopModel(id);
        // Only knife 0 starts unlocked, so a new player has one to use.
        item.unlocked = id == 0;
        // Knives given outside the shop's events (the roulette, gifts) stay owned too.
        item.SetmyOnClickedAction([&item] {
          // Adds the item first and saves second, so the save can include it. The search also
          // covers inactive objects, and without a DataCenter only the saving is skipped.
          engine::AssetDatabase::Instance()
              .Get<UnlockedItemsScriptableObject>("UnlockedItems")
              ->AddToUnlcked(item);
          if (auto* dc = engine::FindObjectOfType<DataSystem::DataCenter>(true))
            dc->SaveUsingSaveDataHolder();
        });
      }
      return page;
    });
  }
}

}  // namespace content::shop
