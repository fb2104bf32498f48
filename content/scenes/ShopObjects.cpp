/*
 * Builds the knife shop of the game scene and connects it to the rest of the game.
 * BuildShopObjects fills one ShopData first; the panel, tabs, video offer and icons then work from
 * that object. Ownership, selection and coins live in shared assets looked up by name, so the
 * parts mostly meet through values and events: a selection changes the flying knife and triggers a
 * save, and a won level feeds the next-knife card. The menu, result, start area and big weapon
 * objects are looked up too, so they have to be built before this runs.
 */
#include "content/scenes/ShopObjects.h"

#include "content/Wiring.h"
#include "content/scenes/UiKit.h"
#include "content/shop/ChestButton.h"
#include "content/shop/KnifeCatalogue.h"
#include "content/shop/ShopPrefabs.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/FloatValue.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/flow/KnifeMaskFIllUpUIHandler.h"
#include "game/flow/ProgressionUnlockPictureProvider.h"
#include "game/flow/TapTOStartLogic.h"
#include "game/knife/BigWeapon.h"
#include "game/knife/PlayerWeaponChanger.h"
#include "game/shop/IconGenerationManager.h"
#include "game/shop/IconGenerator.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageScriptableObject.h"
#include "game/shop/PageTabsHandler.h"
#include "game/shop/SelectedShopItemBlade.h"
#include "game/shop/ShopCoinsLabel.h"
#include "game/shop/ShopData.h"
#include "game/shop/ShopEvent.h"
#include "game/shop/ShopEventListener.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOnboarding.h"
#include "game/shop/ShopPageItemHandler.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopRefresher.h"
#include "game/shop/UIElementScaler.h"
#include "game/shop/UnlockWeaponOnAD.h"

namespace content::scenes {

namespace {

using engine::GameObject;
namespace kit = content::ui;

DataSystem::FloatValue* Float(const char* n) { return Db().Get<DataSystem::FloatValue>(n); }
UnlockedItemsScriptableObject* Unlocked() { return Db().Get<UnlockedItemsScriptableObject>("UnlockedItems"); }

// Does nothing when no DataCenter exists; the search takes in inactive objects too.
void SaveNow() {
  if (auto* dc = engine::FindObjectOfType<DataSystem::DataCenter>(true)) dc->SaveUsingSaveDataHolder();
}

// Bought and unlocked knives join the saved list, and every change of ownership or
// selection is saved at once.
void BuildPersistence(GameObject* on) {
  // These listeners sit on the shop's canvas object, which stays active while only the panel
  // inside it is hidden, so changes made with the shop closed are saved too.
  auto* owned = on->AddComponent<ShopUI::ShopEventListener>();
  owned->Event = Db().Get<ShopUI::ShopEvent>("S_OnItemUnlocked");
  // The item joins the list before the save, or the saved data would lack the knife just bought. A
  // null item adds nothing but still saves.
  owned->OnRaiseShopItem.AddPersistent([](ShopUI::ShopItem* item) {
    if (item) Unlocked()->AddToUnlcked(*item);
    SaveNow();
  });
  auto* chosen = on->AddComponent<ShopUI::ShopEventListener>();
  chosen->Event = Db().Get<ShopUI::ShopEvent>("S_OnItemSelected");
  chosen->OnRaiseShopItem.AddPersistent([](ShopUI::ShopItem*) { SaveNow(); });
  // Gifts and videos select without the item's events; the catalogue reports the change.
  Listen(on, "OnShopRefresh")->OnRaiseInt.AddPersistent([](int) { SaveNow(); });
}

// Keys open chests in the shop: the last key held opens a knife of the Legend page, any
// other key a purse of coins.
void BuildChests(engine::Transform* box) {
  engine::Button* open =
      kit::MakeButton("btnChests", box, "CHESTS", {0.7f, 0.04f}, {380, 110}, {0.62f, 0.38f, 0.2f, 1});
  engine::Image* shade = kit::MakeImage("ChestPanel", box, {0.5f, 0.5f}, {}, {1, 1, 1, 0.97f}, 56);
  kit::MakeLabel("ChestTitle", &shade->transform(), "CHESTS", 92, kit::Palette::Ink(), {0.5f, 0.9f},
                 {700, 130});
  auto* keys = shade->gameObject().AddComponent<ShopUI::ShopCoinsLabel>();
  keys->coins = Int("ChestKeys");
  keys->label = kit::MakeLabel("ChestKeysLabel", &shade->transform(), "0", 72, kit::Palette::Ink(),
                               {0.5f, 0.8f}, {400, 110});
  kit::MakeLabel("ChestHint", &shade->transform(), "keys held: the last one opens a knife", 40,
                 kit::Palette::Ink(), {0.5f, 0.73f}, {900, 80});
  engine::RectTransform* grid = kit::MakeRect("ChestGrid", &shade->transform(), {0.5f, 0.48f}, {960, 360});
  auto* layout = grid->gameObject().AddComponent<ShopUI::PageHandler>();
  layout->myRectTransform = grid;
  // Pages are numbered from 0, so kPages - 1 names the last one, the source of the knife prizes.
  auto* legend = Db().Get<ShopUI::PageScriptableObject>(shop::PageAssetName(shop::kPages - 1).c_str());
  const shop::ChestPictures& pictures = shop::ChestPictures::Shared();
  // Three chests across the 960 wide grid: the anchors 0.18, 0.50 and 0.82 put their centres about
  // 307 units apart, which leaves some 47 between pictures 260 wide.
  for (int i = 0; i < 3; ++i) {
    engine::Image* image =
        kit::MakeImage("Chest" + std::to_string(i), &grid->transform(),
                       {0.18f + 0.32f * static_cast<float>(i), 0.5f}, {260, 260}, engine::Color::white(), 30);
    shop::EquipChest(*image, pictures);
  }
  // These are pointers to the page asset's own items, bound to the open button below, so the
  // asset's list must not be rebuilt or resized afterwards.
  std::vector<ShopUI::IProduct*> products;
  for (ShopUI::ShopItem& item : legend->myItems) products.push_back(&item);
  engine::Button* close = kit::MakeButton("CloseChests", &shade->transform(), "BACK", {0.5f, 0.12f},
                                          {420, 120}, {0.6f, 0.64f, 0.72f, 1});
  close->onClick.AddPersistent(&shade->gameObject(), &GameObject::SetActive, false);
  shade->gameObject().SetActive(false);

  // Every visit sets the chests up closed again.
  open->onClick.AddPersistent(layout, &ShopUI::PageHandler::SetUpPageItemsFixedCR, products);
  // Added after the set-up handler, so the chests are reset before the panel shows.
  open->onClick.AddPersistent(&shade->gameObject(), &GameObject::SetActive, true);
}

// Puts together the shop window and returns it still active; BuildShopObjects hides it once the
// menu button is wired. sd arrives with its pages and shared values filled in, and the tabs keep a
// pointer to it.
ShopUI::ShopPanel* BuildPanel(engine::Transform* root, ShopUI::ShopData* sd) {
  engine::Image* shade = kit::MakeImage("ShopPanel", root, {0.5f, 0.5f}, {}, kit::Palette::Shade());
  auto* panel = shade->gameObject().AddComponent<ShopUI::ShopPanel>();
  engine::Image* box =
      kit::MakeImage("ShopBox", &shade->transform(), {0.5f, 0.5f}, {1020, 1720}, kit::Palette::Panel(), 56);
  kit::MakeLabel("ShopTitle", &box->transform(), "KNIFE SHOP", 92, kit::Palette::Ink(), {0.38f, 0.95f},
                 {640, 130});
  engine::Image* coins = kit::MakeImage("ShopCoinsBadge", &box->transform(), {0.82f, 0.95f}, {280, 100},
                                        {1.0f, 0.78f, 0.25f, 1}, 50);
  auto* coinLabel = coins->gameObject().AddComponent<ShopUI::ShopCoinsLabel>();
  coinLabel->coins = Int("MainScore");
  coinLabel->label = kit::MakeLabel("ShopCoins", &coins->transform(), "0", 56, kit::Palette::Ink());

  engine::RectTransform* pages = kit::MakeRect("Pages", &box->transform(), {0.5f, 0.45f}, {980, 1380});
  engine::RectTransform* tabs = kit::MakeRect("PageTabs", &box->transform(), {0.5f, 0.865f}, {980, 120});
  auto* tabHandler = tabs->gameObject().AddComponent<ShopUI::PageTabsHandler>();
  // The tabs and ShopManager share one pages holder, and the single page instance made from the
  // prefab below hangs under it.
  tabHandler->pagesHolder = &pages->transform();
  tabHandler->myRectTransform = tabs;
  tabHandler->pageTab = &shop::TabPrefab();
  tabHandler->sd = sd;
  tabHandler->spacer = 110;

  auto* sm = box->gameObject().AddComponent<ShopUI::ShopManager>();
  sm->pageHolder = &pages->transform();
  sm->page = engine::Instantiate(shop::PagePrefab(), {}, {}, &pages->transform());
  // Links ShopData back to the manager, so holders of sd, such as the tabs, can reach the page
  // through it.
  sd->sm = sm;

  engine::Button* close = kit::MakeButton("CloseShop", &box->transform(), "CLOSE", {0.3f, 0.04f}, {380, 110},
                                          {0.6f, 0.64f, 0.72f, 1});
  BuildChests(&box->transform());
  close->onClick.AddPersistent(panel, &ShopUI::ShopPanel::CloseSho);
  return panel;
}

// Every knife gets an icon, rendered by its generator the first time it is shown. The
// icons are the same at every level, so the generators made with the first game scene are
// kept through later loads, as the icons they render are.
void BuildIcons(ShopUI::ShopData* sd) {
  // A manager kept from an earlier load means the generators are already set up; going on would
  // create a second set that also survives later loads.
  if (engine::FindObjectOfType<ShopUI::IconGenerationManager>(true)) return;
  auto* manager = GameObject::Create("IconGenerators")->AddComponent<ShopUI::IconGenerationManager>();
  manager->iconGenerator = &shop::IconGeneratorPrefab();
  engine::DontDestroyOnLoad(&manager->gameObject());
  // Items of all pages go into one list, as pointers into the page assets, and each generator
  // returned is marked to survive loads along with its manager.
  std::vector<ShopUI::IProduct*> products;
  for (ShopUI::PageScriptableObject* page : sd->myPages)
    for (ShopUI::ShopItem& item : page->myItems) products.push_back(&item);
  for (ShopUI::IconGenerator* g : manager->SetUpIconGenerators(products))
    engine::DontDestroyOnLoad(&g->gameObject());
}

// Builds the offer screen and returns it closed. Only the Canvas component is disabled, not its
// object, so the offer component stays active and can be opened through OnOpen later.
ShopUI::UnlockWeaponOnAD* BuildVideoOffer(ShopUI::ShopData* sd) {
  engine::Canvas* canvas = kit::MakeCanvas("UnlockWeaponOnAD", 31);
  auto* offer = canvas->gameObject().AddComponent<ShopUI::UnlockWeaponOnAD>();
  engine::Image* shade =
      kit::MakeImage("UnlockOfferShade", &canvas->transform(), {0.5f, 0.5f}, {}, kit::Palette::Shade());
  engine::Image* box = kit::MakeImage("UnlockOfferBox", &shade->transform(), {0.5f, 0.5f}, {900, 1100},
                                      kit::Palette::Panel(), 56);
  kit::MakeLabel("UnlockOfferTitle", &box->transform(), "NEW KNIFE!", 96, kit::Palette::Ink(), {0.5f, 0.86f},
                 {800, 150});
  kit::MakeLabel("UnlockOfferHint", &box->transform(), "Watch a video and it is yours", 46,
                 kit::Palette::Ink(), {0.5f, 0.75f}, {800, 110});
  offer->icon =
      kit::MakeImage("offerIcon", &box->transform(), {0.5f, 0.5f}, {380, 380}, engine::Color::white(), 40);
  // The offered knife takes a fixed share of the screen's width.
  auto* scaler = offer->icon->gameObject().AddComponent<ShopUI::UIElementScaler>();
  scaler->sizeToScreenPercentage = 0.35f;
  scaler->maxWidthClamp = 0.6f;
  offer->btnGet = kit::MakeButton("btnGet", &box->transform(), "GET IT (VIDEO)", {0.5f, 0.22f}, {620, 150},
                                  kit::Palette::Primary());
  offer->btnNoThank = kit::MakeButton("btnNoThank", &box->transform(), "No, thanks", {0.5f, 0.08f},
                                      {420, 100}, {0.6f, 0.64f, 0.72f, 1});
  offer->_canvas = canvas;
  offer->_shopData = sd;
  offer->_unlockedItems = Unlocked();
  canvas->SetEnabled(false);
  return offer;
}

// Builds the gift screen closed, by disabling its Canvas only. The object has to stay active,
// because the ONAbSetupDone listener added at the end sits on it and starts CheckIfEligible.
void BuildOnboarding() {
  engine::Canvas* canvas = kit::MakeCanvas("ShopOnboarding", 32);
  auto* gift = canvas->gameObject().AddComponent<ShopUI::ShopOnboarding>();
  gift->myCanvas = canvas;
  gift->playerlevel = Int("PlayerLevel");
  engine::Image* shade =
      kit::MakeImage("GiftShade", &canvas->transform(), {0.5f, 0.5f}, {}, kit::Palette::Shade());
  engine::Image* box =
      kit::MakeImage("GiftBox", &shade->transform(), {0.5f, 0.5f}, {860, 760}, kit::Palette::Panel(), 56);
  kit::MakeLabel("GiftTitle", &box->transform(), "A GIFT FOR YOU!", 84, kit::Palette::Ink(), {0.5f, 0.8f},
                 {780, 140});
  kit::MakeLabel("GiftHint", &box->transform(), "A new knife waits in the shop", 46, kit::Palette::Ink(),
                 {0.5f, 0.55f}, {780, 110});
  engine::Button* ok = kit::MakeButton("GiftOk", &box->transform(), "GREAT!", {0.5f, 0.2f}, {420, 130},
                                       kit::Palette::Primary());
  ok->onClick.AddPersistent(gift, &ShopUI::ShopOnboarding::OnClose);
  canvas->SetEnabled(false);
  // The menu of each level start checks the gift.
  Listen(&canvas->gameObject(), "ONAbSetupDone")
      ->OnRaiseEmpty.AddPersistent(gift, &ShopUI::ShopOnboarding::CheckIfEligible);
}

// The next knife's silhouette on the end panel, filled by a full share per won level.
// The first object named `name` under `root`, active or not.
GameObject* FindUnder(engine::Transform& root, const std::string& name) {
  if (root.gameObject().name() == name) return &root.gameObject();
  for (engine::Transform* c : root.children())
    if (GameObject* found = FindUnder(*c, name)) return found;
  return nullptr;
}

// Places the next-knife card and its win listeners. The listeners go on the object passed in,
// since the card itself is inactive until a level is won and could not be relied on to hear the
// event.
void BuildFillUp(GameObject* listeners) {
  GameObject* results = GameObject::Find("ResultCanvas");
  GameObject* endBox = results ? FindUnder(results->transform(), "EndBox") : nullptr;
  // Leaving here also skips the listeners, so a win then neither sets CurrentFIllUpPercentage nor
  // shows a card; the rest of the shop is still built.
  if (!endBox) {
    engine::Debug::LogError("ShopObjects: no 'EndBox' under 'ResultCanvas'; the knife fill-up is not placed");
    return;
  }
  // A card of its own above the end box: the next knife, its cover and the share so far.
  engine::Image* card = kit::MakeImage("KnifeFillUp", &endBox->transform(), {0.5f, 1}, {620, 230},
                                       kit::Palette::Panel(), 40, {0, 160});
  card->SetRaycastTarget(false);
  GameObject& go = card->gameObject();
  auto* fill = go.AddComponent<KnifeMaskFIllUpUIHandler>();
  // The pictures of this card share the anchor {0.3, 0.5} and lie on top of one another; the
  // background is 190 wide against 180 for the others, so it shows as a 5 unit rim.
  fill->backgroundImage = &kit::MakeImage("backgroundImage", &go.transform(), {0.3f, 0.5f}, {190, 190},
                                          {0.86f, 0.89f, 0.93f, 1}, 30)
                               ->gameObject();
  fill->maskKnifeIcon =
      kit::MakeImage("maskKnifeIcon", &go.transform(), {0.3f, 0.5f}, {180, 180}, engine::Color::white());
  fill->maskKnifeIcon->SetRaycastTarget(false);
  fill->knifeMask = fill->maskKnifeIcon->gameObject().AddComponent<engine::Mask>();
  fill->knifeMask->showMaskGraphic = false;
  fill->fillUpImage =
      kit::MakeImage("fillUpImage", &go.transform(), {0.3f, 0.5f}, {180, 180}, {0.16f, 0.18f, 0.26f, 1});
  // A filled image draws only the share given by its fill amount, measured here from the top edge:
  // at 0.25 the upper quarter of the cover is drawn and the part below it is open.
  fill->fillUpImage->SetType(engine::Image::Type::Filled);
  fill->fillUpImage->SetFillMethod(engine::Image::FillMethod::Vertical);
  fill->fillUpImage->SetFillOrigin(engine::Image::Top);
  fill->fillUpImage->SetRaycastTarget(false);
  fill->fillUpImagegameObject = &fill->fillUpImage->gameObject();
  fill->percentageTextKnifeFIll = kit::MakeLabel("percentageTextKnifeFIll", &go.transform(), "0 %", 64,
                                                 kit::Palette::Ink(), {0.68f, 0.38f}, {360, 110});
  kit::MakeLabel("NextKnifeLabel", &go.transform(), "NEXT KNIFE", 44, kit::Palette::Ink(), {0.68f, 0.72f},
                 {360, 70});
  fill->fillUpTime = 0.8f;
  // These are the shared assets, not copies: the picture provider below is given the same
  // KnifeTotlUnlockProgress and SelectedItem, and the win listener writes CurrentFIllUpPercentage.
  fill->maxFillLevelsToUnlock = Int("MaxFillLevelsToUnlock");
  fill->knifeTotlUnlockProgress = Float("KnifeTotlUnlockProgress");
  fill->currentFIllUpPercentage = Float("CurrentFIllUpPercentage");
  fill->unlockedKnife = Int("UnlockedKnife");
  fill->selectedItemBlade = Int("SelectedItem");
  fill->allItemsUnlocked = Bool("AllItemsUnlocked");
  fill->page = Db().Get<ShopUI::PageScriptableObject>(shop::PageAssetName(0).c_str());
  // The end panel carries the way on; the display only steps aside.
  fill->loadGameSceneWhenAllUnlocked = false;

  // Same place and size as the silhouette, created after it and hidden until a knife is unlocked.
  engine::Image* picture = kit::MakeImage("UnlockedKnifePicture", &go.transform(), {0.3f, 0.5f}, {180, 180},
                                          engine::Color::white());
  picture->gameObject().SetActive(false);
  auto* provider = go.AddComponent<ProgressionUnlockPictureProvider>();
  provider->knifeDisplayImage = picture;
  provider->selectedShopItemID = Int("SelectedItem");
  provider->knifeUnlockProgression = Float("KnifeTotlUnlockProgress");
  provider->unlockedKnives = Unlocked();
  // The three handlers are added in working order: show the picture's object, let the provider
  // handle the knife, save at the end.
  fill->OnUnlocked.AddPersistent(&picture->gameObject(), &GameObject::SetActive, true);
  fill->OnUnlocked.AddPersistent(provider, &ProgressionUnlockPictureProvider::OnKnifeUnlocked);
  fill->OnUnlocked.AddPersistent(SaveNow);  // the bar has moved on to the next knife
  go.SetActive(false);

  // A won level is one full share; the rewarded extra fill adds another.
  DataSystem::GameEventListeners* won = Listen(listeners, "OnGameSuccess");
  // The share is written before the card is activated, so the value is in place when the card's
  // components wake up.
  won->OnRaiseEmpty.AddPersistent(Float("CurrentFIllUpPercentage"), &DataSystem::FloatValue::SetMyValue,
                                  1.0f);
  won->OnRaiseEmpty.AddPersistent(&go, &GameObject::SetActive, true);
  Listen(listeners, "OnFillUpKnifePlayed")
      ->OnRaiseEmpty.AddPersistent(fill, &KnifeMaskFIllUpUIHandler::OnFillUpMorePlyaed);
}

}  // namespace

// Order matters here: ShopData is filled before BuildPanel, and the panel is hidden only after the
// menu button has been given it. knife may be null or lack a PlayerWeaponChanger; then selections
// do not change a flying knife. A missing menu, start area or big weapon is passed over without a
// log.
void BuildShopObjects(GameObject* knife) {
  engine::Canvas* canvas = kit::MakeCanvas("ShopCanvas", 40);
  auto* sd = canvas->gameObject().AddComponent<ShopUI::ShopData>();
  canvas->gameObject().AddComponent<ShopUI::ShopRefresher>();
  for (int p = 0; p < shop::kPages; ++p)
    sd->myPages.push_back(Db().Get<ShopUI::PageScriptableObject>(shop::PageAssetName(p).c_str()));
  sd->unlockedItems = Unlocked();
  sd->SelectedShopItemBlade = Db().Get<ShopUI::SelectedShopItemBlade>("SelectedShopItemBlade");
  sd->selectedShopItemBlade = Int("SelectedItem");
  sd->currentlyUnlockedKnife = Int("UnlockedKnife");
  sd->OnShopRefresh = Event("OnShopRefresh");
  sd->useShop = Bool("UseShop");
  ShopUI::ShopPanel* panel = BuildPanel(&canvas->transform(), sd);
  sd->panel = &panel->gameObject();
  BuildPersistence(&canvas->gameObject());

  // The menu's way into the shop, shown once the shop is ready.
  if (GameObject* menu = GameObject::Find("PreStartCanvas")) {
    engine::Button* open = kit::MakeButton("btnShop", &menu->transform(), "商店", {1, 0.66f}, {190, 110},
                                           {1.0f, 0.55f, 0.18f, 1}, {-125, 0});
    // Knives other features added to the saved list (the sign-in calendar) are owned here
    // before the pages draw, so none is sold twice.
    open->onClick.AddPersistent(sd, &ShopUI::ShopData::SetUnlockedItems);
    open->onClick.AddPersistent(&panel->gameObject(), &GameObject::SetActive, true);
    // Hidden until the shop is ready; ShopData gets the button as shopButton so it can be shown
    // without another search. With no menu the field is not set here.
    open->gameObject().SetActive(false);
    sd->shopButton = &open->gameObject();
  }
  panel->gameObject().SetActive(false);

  // The knife that flies is the selected shop knife, and follows every selection.
  if (auto* changer = knife ? knife->GetComponent<PlayerWeaponChanger>() : nullptr) {
    changer->shopModel = [](int id) { return shop::FlightModel(id); };
    // The subscription is on a shared asset, which does not belong to this scene's knife. Handing
    // it to changer->Own ties it to the changer, and the Ref is tested on every call, so a
    // destroyed changer is not reached. A null item is ignored.
    engine::Ref<PlayerWeaponChanger> ref(changer);
    changer->Own(sd->SelectedShopItemBlade->OnMyShopItemChanged.Subscribe([ref](ShopUI::ShopItem* item) {
      if (ref && item) ref->OnShopItemUnlocked(item->ID);
    }));
  }
  // The big weapon keeps its callback for later, so the callback holds a Ref instead of the raw
  // pointer. A lost shop or an ID without an item yields a null texture.
  engine::Ref<ShopUI::ShopData> sdRef(sd);
  if (auto* big = engine::FindObjectOfType<BigWeapon>(true))
    big->shopIcon = [sdRef](int id) -> std::shared_ptr<engine::Texture> {
      ShopUI::ShopItem* item = sdRef ? sdRef->GetItemById(id) : nullptr;
      return item ? item->myIcon() : nullptr;
    };

  engine::Ref<ShopUI::UnlockWeaponOnAD> offer(BuildVideoOffer(sd));
  if (GameObject* area = GameObject::Find("StartArea"))
    if (auto* tap = area->GetComponent<TapTOStartLogic>())
      tap->_unlockWeaponOnAd = [offer](std::function<void()> onClosed) {
        // The starting tap passes in what should follow the offer. If the offer is gone, that step
        // is run at once so the start is not held up; an empty function is skipped, since calling
        // one throws.
        if (offer)
          offer->OnOpen(std::move(onClosed));
        else if (onClosed)
          onClosed();
      };
  BuildOnboarding();
  BuildFillUp(&canvas->gameObject());
  // Needs the pages pushed into sd above, as it walks them to collect the items.
  BuildIcons(sd);
}

}  // namespace content::scenes
