/*
 * Checks small interface components: labels bound to shared values, an image fill, timed removal,
 * enable and disable relays, the settings panel and a debug button for feature tests. The pattern
 * is the same throughout: create shared values, attach them to a component, change a value or
 * press a button, then read what the widget shows. Components that read their fields on waking are
 * built inside a build scope. Label writers are started by an explicit SetMeUp after their fields
 * are set.
 */
#include "engine/audio/AudioListener.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ABTest.h"
#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/GlobalDate.h"
#include "game/data/GlobalEventHolder.h"
#include "game/data/IntValue.h"
#include "game/presentation/ButtonBinder.h"
#include "game/presentation/DeactivateAfterANimationEnd.h"
#include "game/presentation/DeactivateMeAfter.h"
#include "game/presentation/DestroyAfter.h"
#include "game/presentation/FillImageHandler.h"
#include "game/presentation/OnEnableDisableAction.h"
#include "game/presentation/SettingsManager.h"
#include "game/presentation/WriteUIScriptable.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace {

class Widgets : public PresentationFixture {
 protected:
  // Hands back the text through the optional out pointer, for tests that read the label. Automatic
  // subscription is off, so nothing is bound until the test has filled in the value references and
  // calls SetMeUp.
  WriteUIScriptable* Writer(engine::PackageText** label = nullptr) {
    engine::Runtime::BuildScope scope;
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::PackageText>();
    if (label) *label = text;
    auto* w = go->AddComponent<WriteUIScriptable>();
    w->myTextField = text;
    w->autSubscribe = false;
    return w;
  }
};

TEST_F(Widgets, CountUpStepsByFive) {
  auto* coins = owned_.Make<DataSystem::IntValue>("MainScore");
  engine::PackageText* label = nullptr;
  WriteUIScriptable* w = Writer(&label);
  w->useInt = true;
  w->animateValueChage = true;
  w->intValue.UseConstant = false;
  w->intValue.Variable = coins;
  std::vector<std::string> shown;
  // Records the label at each update, so the intermediate steps can be compared and not just the
  // final text.
  w->OnValueUpdated.AddListener([&] { shown.push_back(label->text()); });
  w->SetMeUp();
  // Counting goes up in steps of 5 from 0 and stops at the first step that reaches the value: 5,
  // 10, 15 for 12. The label therefore ends at 15 and not at 12.
  coins->SetMyValue(12);
  rt.Run(0.5f);
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "15"})) << "it may stop past the value";
  // The new value 3 lies below the 15 already shown, so no further step is taken and the list
  // keeps its three entries.
  coins->SetMyValue(3);
  rt.Run(0.2f);
  EXPECT_EQ(shown.size(), 3u) << "it only counts up";
}

TEST_F(Widgets, LabelText) {
  engine::Device::SetSystemLanguage("French");
  // The returned pointer is not needed: the label writers find the manager by themselves and look
  // up LVL and PTS in it.
  Manager({File("French", Xml(1, {{"LVL", "Niveau"}, {"PTS", "pts"}}))});
  auto* level = owned_.Make<DataSystem::IntValue>("PlayerLevel");
  auto* share = owned_.Make<DataSystem::FloatValue>("CutPercentage");
  struct Case {
    const char* name;
    bool useInt;
    int stored;
    float storedFloat;
    int offset;
    bool usePrefix, localizePrefix, useSufix, localizeSufix;
    const char* prefix;
    const char* suffix;
    const char* expected;
  };
  // In the second row the prefix is marked as localised but not as used: neither x nor y appears,
  // and a blank stands on each side of the number. In the last row 0.456 is rounded to 0.5 and not
  // turned into a percentage; the literal suffix is added although useSufix is off.
  const Case cases[] = {
      {"offset value", true, 0, 0, 1, false, false, false, false, "", "", "1"},
      {"localised prefix not used: a blank each side", true, 7, 0, 0, false, true, false, false, "x", "y",
       " 7 "},
      {"localised prefix and suffix", true, 7, 0, 0, true, true, true, true, "", "", "Niveau 7 pts"},
      {"literal prefix and suffix", true, 7, 0, 0, true, false, true, false, "LV ", "!", "LV 7!"},
      {"float with one decimal", false, 0, 0.456f, 0, false, false, false, false, "", "%", "0.5%"},
  };
  for (const Case& c : cases) {
    engine::PackageText* label = nullptr;
    WriteUIScriptable* w = Writer(&label);
    level->SetMyValue(c.stored);
    share->SetMyValue(c.storedFloat);
    // Both references are filled in for each case; useInt alone decides which of the two is shown.
    w->useInt = c.useInt;
    w->intValue.UseConstant = false;
    w->intValue.Variable = level;
    w->floatValue.UseConstant = false;
    w->floatValue.Variable = share;
    w->offsetValue = c.offset;
    w->usePrefix = c.usePrefix;
    w->localizePrefix = c.localizePrefix;
    w->prefixKey = "LVL";
    w->useSufix = c.useSufix;
    w->localizeSufix = c.localizeSufix;
    w->sufixKey = "PTS";
    w->prefix = c.prefix;
    w->suFix = c.suffix;
    // The values are stored before this call, so SetMeUp itself has to write the first text
    // without waiting for a change.
    w->SetMeUp();
    EXPECT_EQ(label->text(), c.expected) << c.name;
    engine::DestroyImmediate(&w->gameObject());
  }
}

TEST_F(Widgets, BindingFollowsChangesUntilDisabled) {
  auto* coins = owned_.Make<DataSystem::IntValue>("MainScore");
  engine::PackageText* label = nullptr;
  WriteUIScriptable* w = Writer(&label);
  w->useInt = true;
  w->intValue.UseConstant = false;
  w->intValue.Variable = coins;
  int changes = 0;
  w->OnValueChanged.AddListener([&changes] { ++changes; });
  w->SetMeUp();
  coins->SetMyValue(40);
  EXPECT_EQ(label->text(), "40");
  // Disabling ends the binding: 41 reaches neither the label nor the change counter. The count of
  // 1 also shows that SetMeUp is not reported as a change.
  w->SetEnabled(false);
  coins->SetMyValue(41);
  EXPECT_EQ(label->text(), "40");
  EXPECT_EQ(changes, 1);

  auto* fill = owned_.Make<DataSystem::FloatValue>("ImageFillAmount");
  auto* image = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
  FillImageHandler* handler = nullptr;
  {
    // The handler subscribes when it wakes, so its image and value have to be set before the scope
    // closes.
    engine::Runtime::BuildScope scope;
    handler = image->gameObject().AddComponent<FillImageHandler>();
    handler->fillImage = image;
    handler->fillAmount = fill;
  }
  fill->SetMyValue(0.25f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
  // The subscription is dropped on disabling and not made again on enabling, so the fill keeps
  // 0.25 when the value moves to 0.75.
  handler->SetEnabled(false);
  handler->SetEnabled(true);
  fill->SetMyValue(0.75f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f) << "enabled again it does not listen again";
}

TEST_F(Widgets, LifeTimes) {
  engine::GameObject* doomed = engine::GameObject::Create("Popup");
  doomed->AddComponent<DestroyAfter>();
  // The raw pointer must not be used once the object is gone. The Ref turns false at that point
  // and can be asked safely.
  engine::Ref<engine::GameObject> ref(doomed);
  // The two runs bracket the limit: the popup must exist at 4.9 s and be gone at 5.1 s.
  rt.Run(4.9f);
  EXPECT_TRUE(ref);
  rt.Run(0.2f);
  EXPECT_FALSE(ref) << "DestroyAfter's default is 5 seconds";

  engine::GameObject* hint = engine::GameObject::Create("Hint");
  hint->AddComponent<DeactivateMeAfter>()->timer = 1;
  rt.Run(1.1f);
  EXPECT_FALSE(hint->activeSelf());

  engine::GameObject* relay = engine::GameObject::Create("Relay");
  // The relay is inactive while it is set up, so the listeners are in place before its first
  // enable is reported.
  relay->SetActive(false);
  auto* action = relay->AddComponent<OnEnableDisableAction>();
  int enables = 0, disables = 0;
  action->OnEnableAction.AddListener([&enables] { ++enables; });
  action->OnDisableAction.AddListener([&disables] { ++disables; });
  // The first activation counts twice, once for enabling and once for starting. The start happens
  // only once per component, so the second activation adds one and the total is 3.
  relay->SetActive(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(enables, 2) << "enabled, then once more when it starts";
  relay->SetActive(false);
  relay->SetActive(true);
  rt.Frame(1 / 60.f);
  EXPECT_EQ(enables, 3);
  EXPECT_EQ(disables, 1);
  engine::DestroyImmediate(relay);  // its handlers count into this test's locals

  engine::GameObject* clipGo = engine::GameObject::Create("Clip");
  auto* animator = clipGo->AddComponent<engine::Animator>();
  animator->AddState({"Once", 0.5f, false, {}, {}, {}, {}});
  auto* end = clipGo->AddComponent<DeactivateAfterANimationEnd>();
  int ended = 0;
  end->OnAnimationEnded.AddListener([&ended] { ++ended; });
  animator->Play("Once");
  // A run of 0.7 s outlasts the 0.5 given to the state, so the end is reported once and the object
  // switches itself off.
  rt.Run(0.7f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(clipGo->activeSelf());
}

TEST_F(Widgets, SoundToggledTwiceAndVibration) {
  auto* sound = owned_.Make<DataSystem::BoolValue>("SoundOn");
  auto* vibration = owned_.Make<DataSystem::BoolValue>("VibrationOn");
  auto* save = owned_.Make<DataSystem::GameEvent>("OnTriggerSave");
  sound->SetMyValue(true);
  vibration->SetMyValue(false);
  int saves = 0;
  engine::Subscription counted = save->OnRaiseEmpty.Subscribe([&saves] { ++saves; });
  SettingsManager* settings = nullptr;
  engine::GameObject *on, *off, *vibeOn, *vibeOff, *feedback, *kf;
  // The channel is static and decides which extra entries the panel shows, so it is set before the
  // panel wakes. It is cleared at the end so that it does not carry over into other tests.
  GlobalDate::channel = "vivo";
  {
    // The panel sets its on and off objects when the scope closes. The checks right after it need
    // no frame.
    engine::Runtime::BuildScope scope;
    settings = engine::GameObject::Create("SettingsPanel")->AddComponent<SettingsManager>();
    settings->soundOn = sound;
    settings->vibrationOn = vibration;
    settings->OnTriggerSave = save;
    settings->SoundOn = on = engine::GameObject::Create("SoundOn");
    settings->SoundOff = off = engine::GameObject::Create("SoundOff");
    settings->VibeOn = vibeOn = engine::GameObject::Create("VibeOn");
    settings->VibeOFF = vibeOff = engine::GameObject::Create("VibeOFF");
    settings->userFeedback = feedback = engine::GameObject::Create("userFeedback");
    settings->kf = kf = engine::GameObject::Create("kf");
  }
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  EXPECT_FALSE(vibeOn->activeSelf());
  EXPECT_TRUE(vibeOff->activeSelf());
  EXPECT_TRUE(feedback->activeSelf()) << "feedback on vivo";
  EXPECT_FALSE(kf->activeSelf()) << "customer service on OPPO only";

  // One toggle has to move several things together: the stored value, the global mute flag, the
  // listener volume and the visible icon.
  settings->SoundChange();
  EXPECT_FALSE(sound->MyValue());
  EXPECT_TRUE(GlobalDate::sounMute());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_TRUE(off->activeSelf());
  settings->SoundChange();
  EXPECT_TRUE(sound->MyValue());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "toggled twice: full volume";
  EXPECT_EQ(saves, 2) << "one save per toggle";
  // Vibration raises the same save event as sound, so the count goes from 2 to 3.
  settings->VibrationChange();
  EXPECT_TRUE(vibration->MyValue());
  EXPECT_TRUE(vibeOn->activeSelf());
  EXPECT_EQ(saves, 3);
  GlobalDate::channel.clear();
}

TEST_F(Widgets, ButtonBinderShowsAndFlipsItsTest) {
  auto* feature = owned_.Make<DataSystem::BoolValue>("UseShop");
  auto* test = owned_.Make<ABTest>("UseShopABTest");
  // The three lists belong together by index: entry 0 says that UseShop is expected to be true.
  // The feature starts out false, so the test does not pass at first.
  test->abTests = {feature};
  test->criteria = {true};
  test->deactivationEffect = {true};
  auto* clicked = owned_.Make<DataSystem::GameEvent>("_DebugOnButtonBinderClicked");
  auto* holder =
      engine::GameObject::Create("GlobalEventHolder")->AddComponent<DataSystem::GlobalEventHolder>();
  holder->_DebugOnButtonBinderClicked = clicked;
  engine::GameObject* go = engine::GameObject::Create("Binder");
  auto* image = go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  auto* binder = go->AddComponent<ButtonBinder>();
  binder->myTest = test;
  bool debugging = false;
  // The hook replaces the real debug switch and records the last value it was given.
  binder->useDebug = [&debugging](bool on) { debugging = on; };
  rt.Frame(1 / 60.f);
  // Grey and green are told apart by a single channel each: green at 0.5 means grey, and red at 0
  // means the test passes.
  EXPECT_EQ(image->color().g, 0.5f) << "grey while the test does not pass";
  button->Press();
  EXPECT_TRUE(test->CheckABTestPass());
  EXPECT_EQ(image->color().r, 0) << "green";
  EXPECT_TRUE(debugging);
  // The second press undoes the first, so pressing flips the feature and does not just switch it
  // on.
  button->Press();
  EXPECT_FALSE(test->CheckABTestPass());
  EXPECT_EQ(image->color().g, 0.5f);
}

}  // namespace
