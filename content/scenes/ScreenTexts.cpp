// Which label of each screen shows which text of the language files. Screens are looked
// up by their objects' names under their canvas, so a screen's builder stays as it is;
// a missing object is logged (its label keeps the authored text).
#include "content/scenes/ScreenTexts.h"

#include "content/Wiring.h"
#include "content/scenes/Localize.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/IntValue.h"
#include "game/presentation/WriteUIScriptable.h"

namespace content::scenes {

namespace {

// One label to translate: the object's name below the canvas and the key of its text. A row with
// only two entries is a plain Label, since kind defaults to it; button, level and prefix rows must
// name their kind. The strings are not copied, so they have to outlive the call, as literals do.
struct Row {
  const char* object;
  const char* key;
  // Prefix: the translation + ": " ahead of a WriteUIScriptable's number.
  enum Kind { Label, Button, Level, Prefix } kind = Label;
};

// Depth-first search that tests a child before its own children and finishes that branch before
// the next sibling, so the first match in this order wins when a name occurs twice. The root
// itself is not tested. Inactive objects are found as well, which the closed panels need.
engine::GameObject* FindUnder(engine::Transform& root, const std::string& name) {
  for (engine::Transform* c : root.children()) {
    if (c->gameObject().name() == name) return &c->gameObject();
    if (engine::GameObject* found = FindUnder(*c, name)) return found;
  }
  return nullptr;
}

// Takes only a live object without a parent, so a nested object with the same name is passed over.
// Active state is not checked.
engine::GameObject* FindRoot(const std::string& name) {
  for (const auto& o : engine::Runtime::Current().objects())
    if (!o->destroyed() && o->name() == name && !o->transform().parent()) return o.get();
  return nullptr;
}

// Translates the rows of one canvas. Searching below a single canvas lets screens reuse names:
// btnGet and btnNoThank occur under both BigWeapon and UnlockWeaponOnAD, and each call reaches its
// own pair. A missing canvas drops the whole list, a missing object only its row.
void Apply(const char* canvas, std::initializer_list<Row> rows) {
  engine::GameObject* root = FindRoot(canvas);
  if (!root) {
    engine::Debug::LogError(std::string("ScreenTexts: no screen ") + canvas);
    return;
  }
  auto* level = Int("PlayerLevel");
  for (const Row& r : rows) {
    engine::GameObject* go = FindUnder(root->transform(), r.object);
    if (!go) {
      engine::Debug::LogError(std::string("ScreenTexts: ") + canvas + " has no " + r.object);
      continue;
    }
    switch (r.kind) {
      case Row::Label:
        ui::Localize(go, r.key);
        break;
      case Row::Button:
        ui::LocalizeButton(go, r.key);
        break;
      case Row::Level:
        ui::LocalizeWithNumber(go, r.key, level, 1);
        break;
      case Row::Prefix:
        // The component has to sit on the named object itself; children are not searched.
        if (auto* v = go->GetComponent<WriteUIScriptable>()) {
          // A translation "Keys" becomes the prefix "Keys: ". It is set before the value is read
          // again, so that read already finds the new prefix.
          v->prefix = ui::Text(r.key, r.key) + ": ";
          v->ReadValueOnChange();
        } else {
          engine::Debug::LogError(std::string("ScreenTexts: ") + r.object + " shows no value");
        }
        break;
    }
  }
}

}  // namespace

void LocaliseLoadingScreen() { Apply("LoadingCanvas", {{"Title", "TITLE"}, {"loadingText", "LOADING"}}); }

// BuildShopObjects puts btnShop under PreStartCanvas, so that row needs the shop built first and
// PreStartCanvas somewhere below MenuCanvas; otherwise it is logged and skipped.
void LocaliseGameScreens() {
  Apply("MenuCanvas", {{"LevelLabel", "LEVEL", Row::Level},
                       {"TapToStart", "TAP_TO_START", Row::Button},
                       {"GetExtraMoney", "FREE_COINS", Row::Button},
                       {"btnShop", "SHOP", Row::Button},
                       {"ChallengeLabel", "CHALLENGE"}});
  // The win title is chosen when the screen opens (level or bonus), so it is not listed.
  Apply("ResultCanvas", {{"doubleReward", "CLAIM_X2", Row::Button},
                         {"normale", "CLAIM", Row::Button},
                         {"btnMoreGame", "MORE_GAMES", Row::Button},
                         {"nextButton", "NEXT_LEVEL", Row::Button},
                         {"rwButton", "STOP_AND_WATCH", Row::Button},
                         {"continueButton", "CONTINUE", Row::Button},
                         {"FailTitle", "LEVEL_FAILED"},
                         {"FailHint", "FAIL_HINT"},
                         {"retryButton", "TRY_AGAIN", Row::Button},
                         {"btnLoseMoreGame", "MORE_GAMES", Row::Button},
                         {"ExtraLifeTitle", "SECOND_CHANCE"},
                         {"normalTxt", "WATCH_A_VIDEO"},
                         {"normalTxt_2", "GO_ON_FROM_CHECKPOINT"},
                         {"challengeTxt", "WATCH_A_VIDEO"},
                         {"challengeTxt_2", "MORE_CHALLENGE_TIME"},
                         {"btnResurgence", "REVIVE_VIDEO", Row::Button},
                         {"noThanks", "NO_THANKS", Row::Button}});
  Apply("ChestCanvas", {{"ChestPageTitle", "OPEN_THE_CHESTS"},
                        {"ChestKeysText", "KEYS", Row::Prefix},
                        {"ChestPageHint", "CHEST_PAGE_HINT"},
                        {"chestContinue", "CONTINUE", Row::Button}});
  Apply("LevelHud", {{"BonusTitle", "BONUS_LEVEL"}});
  Apply("BigWeapon", {{"BigWeaponTitle", "BIG_KNIFE"},
                      {"BigWeaponHint", "BIG_KNIFE_HINT"},
                      {"btnGet", "GET_IT_VIDEO", Row::Button},
                      {"btnNoThank", "NO_THANKS", Row::Button}});
}

void LocaliseShopScreens() {
  Apply("ShopCanvas", {{"ShopTitle", "KNIFE_SHOP"},
                       {"CloseShop", "CLOSE", Row::Button},
                       {"btnChests", "CHESTS", Row::Button},
                       {"ChestTitle", "CHESTS"},
                       {"ChestHint", "CHEST_HINT"},
                       {"CloseChests", "BACK", Row::Button}});
  Apply("UnlockWeaponOnAD", {{"UnlockOfferTitle", "NEW_KNIFE"},
                             {"UnlockOfferHint", "UNLOCK_OFFER_HINT"},
                             {"btnGet", "GET_IT_VIDEO", Row::Button},
                             {"btnNoThank", "NO_THANKS", Row::Button}});
  Apply("ShopOnboarding",
        {{"GiftTitle", "GIFT_FOR_YOU"}, {"GiftHint", "GIFT_HINT"}, {"GiftOk", "OK_GREAT", Row::Button}});
  // NextKnifeLabel is made by BuildFillUp, which hangs its card under the EndBox of ResultCanvas,
  // so this call has to follow BuildShopObjects although the canvas belongs to the level end.
  Apply("ResultCanvas", {{"NextKnifeLabel", "NEXT_KNIFE"}});
}

void LocaliseMapScreen() {
  Apply("MapCanvas", {{"MapTitle", "LEVEL", Row::Level}, {"continueButton", "CONTINUE", Row::Button}});
}

}  // namespace content::scenes
