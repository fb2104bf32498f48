/*
 * Builds the shop's object trees in code and offers them as three prefabs: a page, a tab and an
 * icon generator. Each builder makes a parentless tree, adds the game components to it and fills
 * their public pointers with parts of that same tree, so the pointers live and die with it.
 * Presses travel from a button or relay to a handler in the tree; the free-coins button alone
 * looks for its receiver in the scene. Selection is shared between items and page through the
 * value named SelectedItem. Icons, prices and tab names are left blank here.
 */
#include "content/shop/ShopPrefabs.h"

#include "content/Wiring.h"
#include "content/scenes/Localize.h"
#include "content/scenes/UiKit.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/GetExtraMoneyRW.h"
#include "game/data/GameEvent.h"
#include "game/data/IntValue.h"
#include "game/shop/IconGenerator.h"
#include "game/shop/PageHandler.h"
#include "game/shop/PageItemHandler.h"
#include "game/shop/PageManager.h"
#include "game/shop/PageTabBTN.h"
#include "game/shop/RandomUnlockClickHandler.h"

namespace content::shop {

namespace {

using engine::GameObject;
namespace kit = content::ui;

constexpr engine::Color kLockInk{0.28f, 0.3f, 0.38f, 1};
constexpr engine::Color kGold{1.0f, 0.78f, 0.25f, 1};
// Shared by the USE mark and the free-coins button, so a change recolours both.
constexpr engine::Color kGreen{0.2f, 0.72f, 0.36f, 1};

// The index goes only into the object's name. The handler is not told here which knife it stands
// for, so a new item has no price or icon yet.
void BuildItemButton(engine::Transform* grid, int index, engine::Vector2 anchor) {
  // A kit button but for its label: the price label below takes its place.
  const engine::Vector2 size{290, 265};
  engine::Image* face = kit::MakeImage("ShopItem" + std::to_string(index), grid, anchor, size,
                                       {0.93f, 0.95f, 0.98f, 1}, size.y * 0.5f);
  auto* button = face->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameObject& go = button->gameObject();
  auto* h = go.AddComponent<ShopUI::PageItemHandler>();
  h->myRectTransform = &engine::RectTransform::Of(go);
  h->img_background = go.GetComponent<engine::Image>();
  // This is the same Image as face, so 36 replaces the radius of 132.5 (265 * 0.5) it was made
  // with.
  h->img_background->SetCornerRadius(36);
  h->img_icon = kit::MakeImage("icon", &go.transform(), {0.5f, 0.56f}, {205, 205}, engine::Color::white());
  // The icon and the marks below lie over the button's face; as raycast targets they could take
  // the press meant for it.
  h->img_icon->SetRaycastTarget(false);
  h->myImageRectTransform = &engine::RectTransform::Of(h->img_icon->gameObject());
  h->img_Lockedicon = kit::MakeImage("lock", &go.transform(), {0.86f, 0.84f}, {54, 54}, kLockInk, 14);
  h->img_Lockedicon->SetRaycastTarget(false);
  // The price badge, the USE mark and the SELECTED frame share one anchor, so they cover each
  // other if shown together.
  h->img_lockedShowPrice = kit::MakeImage("priceBadge", &go.transform(), {0.5f, 0.12f}, {220, 60}, kGold, 30);
  h->img_lockedShowPrice->SetRaycastTarget(false);
  // A sibling of the badge, not its child: deactivating the badge's object leaves this text
  // showing, so the two must be switched separately.
  h->txt_price =
      kit::MakeLabel("price", &go.transform(), "", 42, kit::Palette::Ink(), {0.5f, 0.12f}, {220, 60});
  h->img_unlockedShowUse = kit::MakeImage("useMark", &go.transform(), {0.5f, 0.12f}, {160, 56}, kGreen, 28);
  h->img_unlockedShowUse->SetRaycastTarget(false);
  kit::Localize(
      kit::MakeLabel("Text", &h->img_unlockedShowUse->transform(), "USE", 38, engine::Color::white()), "USE");
  h->img_selectionImage = kit::MakeImage("selectionFrame", &go.transform(), {0.5f, 0.12f}, {220, 56},
                                         kit::Palette::Primary(), 28);
  h->img_selectionImage->SetRaycastTarget(false);
  kit::Localize(
      kit::MakeLabel("Text", &h->img_selectionImage->transform(), "SELECTED", 34, engine::Color::white()),
      "SELECTED");
  h->OnShopRefresh = Event("OnShopRefresh");
  // PageManager::SelectedBlade is looked up by the same name in BuildPage; rename both together,
  // or items and page will follow different values.
  h->selectedItem = Int("SelectedItem");
  button->onClick.AddPersistent(h, &ShopUI::PageItemHandler::OnButtonClickedInvoker);
}

GameObject* BuildPage() {
  engine::RectTransform* root = kit::MakeRect("Page", nullptr, {0.5f, 0.5f}, {});
  GameObject& page = root->gameObject();
  auto* manager = page.AddComponent<ShopUI::PageManager>();
  manager->SelectedBlade = Int("SelectedItem");
  engine::RectTransform* grid = kit::MakeRect("Grid", &page.transform(), {0.5f, 0.56f}, {960, 1120});
  constexpr float xs[3] = {0.17f, 0.5f, 0.83f};
  constexpr float ys[4] = {0.875f, 0.625f, 0.375f, 0.125f};
  // Fills row by row: item 7 gets column 7 % 3 = 1 and row 7 / 3 = 2, hence anchor {0.5, 0.375}.
  // The count must stay within 3 * 4, as item 12 would read past the end of ys.
  for (int i = 0; i < 12; ++i) BuildItemButton(&grid->transform(), i, {xs[i % 3], ys[i / 3]});
  auto* layout = page.AddComponent<ShopUI::PageHandler>();
  // The handler gets the grid, not the page root, and its columns and rows must agree with the
  // sizes of xs and ys.
  layout->myRectTransform = grid;
  layout->columns = 3;
  layout->rows = 4;

  // A pointer press starts the roulette (a relay, not a button).
  engine::Image* random = kit::MakeImage("RandomUnlock", &page.transform(), {0.5f, 0.1f}, {560, 120},
                                         {0.55f, 0.36f, 0.9f, 1}, 60);
  kit::Localize(
      kit::MakeLabel("Text", &random->transform(), "RANDOM KNIFE  1000", 50, engine::Color::white()),
      "RANDOM_KNIFE");
  random->gameObject().AddComponent<ShopUI::RandomUnlockClickHandler>()->OnRandomClicked.AddPersistent(
      manager, &ShopUI::PageManager::RandomUnlockOneItem);
  manager->btn_BuyOnThisPage = &random->gameObject();
  layout->randomSelectButton = &engine::RectTransform::Of(random->gameObject());

  // Has the same anchor and size as RandomUnlock, so the two overlap whenever both are active;
  // move or resize them together.
  engine::Button* extra = kit::MakeButton("GetExtraMoneyRW", &page.transform(), "FREE COINS (VIDEO)",
                                          {0.5f, 0.1f}, {560, 120}, kGreen);
  // The receiver is not part of this tree, so it is looked up at each press rather than stored. If
  // none is found, the press does nothing.
  extra->onClick.AddPersistent([] {
    if (auto* rw = engine::FindObjectOfType<GetExtraMoneyRW>(true)) rw->GetExtraMoney();
  });
  kit::LocalizeButton(&extra->gameObject(), "FREE_COINS_VIDEO");
  manager->btn_GetExtraMoneyRW = &extra->gameObject();
  layout->getExtraMoneyButton = &engine::RectTransform::Of(extra->gameObject());
  return &page;
}

GameObject* BuildTab() {
  engine::Image* image =
      kit::MakeImage("PageTab", nullptr, {0.5f, 0.5f}, {300, 110}, {0.72f, 0.76f, 0.84f, 1}, 40);
  auto* button = image->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  auto* tab = image->gameObject().AddComponent<ShopUI::PageTabBTN>();
  // The button's target graphic and the tab's image are one Image, so a colour set through either
  // shows in both.
  tab->myImg = image;
  tab->pageTabName = kit::MakeLabel("pageTabName", &image->transform(), "", 50, engine::Color::white());
  kit::Localize(&tab->pageTabName->gameObject(), "");  // keyed by its page's name
  button->onClick.AddPersistent(tab, &ShopUI::PageTabBTN::TabClicked);
  return &image->gameObject();
}

GameObject* BuildIconGenerator() {
  GameObject* root = GameObject::Create("IconGenerator");
  GameObject* spawner = GameObject::Create("objectSpawner", &root->transform());
  GameObject* camObject = GameObject::Create("renderCam", &root->transform());
  // Looking at the knife from its side, rolled so that it lies on the diagonal.
  camObject->transform().SetLocalPosition({0, 0.1f, -2.5f});
  camObject->transform().SetLocalEulerAngles({0, 0, 45});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->fieldOfView = 30;
  cam->nearClipPlane = 0.1f;
  cam->farClipPlane = 10;
  cam->clearFlags = engine::CameraClearFlags::SolidColor;
  // Zero alpha leaves the area around the knife transparent, so the icon can lie over any button
  // face.
  cam->backgroundColor = {0, 0, 0, 0};
  // Keeps the camera out of regular frame rendering; the generator holds it through renderCam.
  cam->SetEnabled(false);
  auto* gen = root->AddComponent<ShopUI::IconGenerator>();
  gen->renderCam = cam;
  gen->objectSpawner = &spawner->transform();
  return root;
}

}  // namespace

// The template is constructed on the first call and lives until the program exits, so callers may
// keep the reference.
const engine::Prefab& PagePrefab() {
  static const engine::Prefab p{"Shop/Page", BuildPage};
  return p;
}

const engine::Prefab& TabPrefab() {
  static const engine::Prefab p{"Shop/PageTab", BuildTab};
  return p;
}

// An instance starts with an empty spawner and a disabled camera, so it yields no picture until a
// model is placed and a render is asked for.
const engine::Prefab& IconGeneratorPrefab() {
  static const engine::Prefab p{"Shop/IconGenerator", BuildIconGenerator};
  return p;
}

}  // namespace content::shop
