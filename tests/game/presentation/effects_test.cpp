/*
 * Exercises the feedback effects: haptics, praise words, material and image blinks, and the
 * blade's shine. Each test builds its component by hand on the shared fixture, moves time on with
 * the runtime where needed, and reads the visible result from the label, material, image or
 * animator. Several depend on order, such as creating a renderer only after the case without one
 * has been checked.
 */
#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/IntValue.h"
#include "game/presentation/BladeShineHandler.h"
#include "game/presentation/BlipManager.h"
#include "game/presentation/CallHaptic.h"
#include "game/presentation/FeedBackHandler.h"
#include "game/presentation/SimpleCOlorBlip.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace {

using Effects = PresentationFixture;

TEST_F(Effects, HapticsFollowTheVibrationSetting) {
  auto* vibration = owned_.Make<DataSystem::BoolValue>("VibrationOn");
  auto* haptic = engine::GameObject::Create("CallHaptic")->AddComponent<CallHaptic>();
  haptic->vibrationON = vibration;
  const auto all = [haptic] {
    haptic->HapticLight();
    haptic->HapticMedium();
    haptic->HapticHeavy();
    haptic->HapticSuccess();
    haptic->HapticFail();
  };
  // The haptics record is static, so requests left by earlier code are dropped first.
  engine::Haptics::Clear();
  vibration->SetMyValue(false);
  all();
  EXPECT_TRUE(engine::Haptics::Drain().empty()) << "vibration off: nothing is asked of the device";
  vibration->SetMyValue(true);
  all();
  // The list is compared in order, so each call must ask for its own kind of haptic exactly once.
  EXPECT_EQ(engine::Haptics::Drain(),
            (std::vector<std::string>{"Light", "Medium", "Heavy", "Success", "Fail"}));
  EXPECT_EQ(CallHaptic::aInstance, haptic);
}

TEST_F(Effects, PraiseWordByBurstSize) {
  struct Case {
    int cuts, minCut, maxCut, words, expected;
  };
  // The rows agree with (cuts - min) / (max - min) * words, rounded down and kept within the list.
  // Five cuts in 2..6 with three words give 2.25, so index 2; twenty cuts in 0..8 with four words
  // give 10, held at the last index, 3.
  const Case cases[] = {
      {1, 0, 8, 4, 0}, {4, 0, 8, 4, 2}, {20, 0, 8, 4, 3}, {0, 0, 8, 4, 0},
      {7, 0, 8, 4, 3}, {2, 2, 6, 3, 0}, {5, 2, 6, 3, 2},  {3, 0, 8, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FeedBackHandler::WordIndex(c.cuts, c.minCut, c.maxCut, c.words), c.expected)
        << c.cuts << " cuts, " << c.minCut << ".." << c.maxCut << ", " << c.words << " words";

  auto* counter = owned_.Make<DataSystem::IntValue>("CurrentCuts");
  engine::GameObject* go = engine::GameObject::Create("FeedBackText");
  auto* label = go->AddComponent<engine::PackageText>();
  auto* animator = go->AddComponent<engine::Animator>();
  // Off beforehand, so the check below proves that DoFeedback switched it on.
  animator->SetEnabled(false);
  auto* feedback = go->AddComponent<FeedBackHandler>();
  feedback->feedBackText = label;
  feedback->fedbackWords = {"good", "great", "awesome", "unstoppable"};
  feedback->counter = counter;
  rt.Frame(1 / 60.f);
  // The cut range is left at the component's defaults; four cuts then land on index 2 of the four
  // words.
  counter->SetMyValue(4);
  feedback->DoFeedback();
  EXPECT_EQ(label->text(), "awesome");
  EXPECT_EQ(feedback->index, 2);
  EXPECT_TRUE(animator->enabled()) << "the popup plays";
  EXPECT_EQ(counter->MyValue(), 0) << "the count starts again";
}

// Where something draws, the words' glyphs are ready at every size the pop passes through
// before the first pop; without a renderer none is made.
TEST_F(Effects, PraiseWordsAreRasterisedAheadAtThePopsSizes) {
  engine::Screen::SetSize(1080, 1920);  // the canvas at its reference size: scale 1
  // Builds a canvas, label, pop animation and handler around one word, all within a single
  // BuildScope. The word also goes into the counter's name, which keeps the two counters apart.
  auto make = [this](const std::string& word) {
    engine::Runtime::BuildScope scope;
    engine::GameObject* canvas = engine::GameObject::Create("FeedbackCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::Create("FeedBackText", &canvas->transform());
    auto* label = go->AddComponent<engine::PackageText>();
    label->SetFontSize(120);
    auto* animator = go->AddComponent<engine::Animator>();
    engine::AnimationState pop;
    pop.name = "Pop";
    pop.scale = [](float t) {
      // The scale climbs from 0.4 at t = 0 to 1.2 at t = 0.15 and stays there. At font size 120
      // that means 48 to 144 px, and 144 is beyond the largest atlas expected below, 128.
      const float s = 0.4f + 0.8f * std::min(t / 0.15f, 1.0f);
      return engine::Vector3{s, s, 1};
    };
    animator->AddState(pop);
    animator->defaultState = "Pop";
    auto* feedback = go->AddComponent<FeedBackHandler>();
    feedback->feedBackText = label;
    feedback->fedbackWords = {word};
    feedback->counter = owned_.Make<DataSystem::IntValue>("CurrentCuts" + word);
    return feedback;
  };
  auto font = engine::Font::Default();
  // 120 px from 0.4 to 1.2 times: 48 up to the largest atlas.
  const FeedBackHandler* drawnless = make("\u00c5\u00c6");
  EXPECT_EQ(drawnless->PopAtlasSizes(), (std::vector<int>{48, 64, 96, 128}));
  for (int px : {48, 64, 96, 128}) EXPECT_FALSE(font->AtlasFor(px).Has(0xC5)) << px;
  // From here on something draws, so the next handler has to prepare its glyphs while it is being
  // built, with no frame run in between.
  engine::Renderer renderer;
  make("\u00c7\u00c8!");
  for (int px : {48, 64, 96, 128})
    for (uint32_t cp : {0xC7u, 0xC8u, uint32_t{'!'}})
      EXPECT_TRUE(font->AtlasFor(px).Has(cp)) << px << " " << cp;
  EXPECT_FALSE(font->AtlasFor(32).Has(0xC7)) << "a size the pop never reaches";
}

TEST_F(Effects, PraiseWordsAreTranslatedAndConvertedForOtherScripts) {
  // Supplies the object that takes over from the packaged label; its text component is of the
  // other kind, EngineText.
  engine::Resources::Instance().RegisterPrefab("GameSettings/TmproToTextReplacement_Feedback", [] {
    auto* go = engine::GameObject::Create("Replacement");
    go->AddComponent<engine::EngineText>();
    return go;
  });
  // The language is chosen before the manager is built, and the fixture's destructor sets it back
  // to English.
  engine::Device::SetSystemLanguage("Russian");
  Manager({File("Russian", Xml(4, {{"GOOD", "ХОРОШО!"}}))});
  auto* counter = owned_.Make<DataSystem::IntValue>("CurrentCuts");
  engine::GameObject* go = nullptr;
  FeedBackHandler* feedback = nullptr;
  engine::PackageText* label = nullptr;
  {
    // The handler must find its label, words and counter in place when the scope closes: the
    // checks right after it expect the translation to be ready without a single frame.
    engine::Runtime::BuildScope scope;
    go = engine::GameObject::Create("FeedBackText");
    label = go->AddComponent<engine::PackageText>();
    feedback = go->AddComponent<FeedBackHandler>();
    feedback->feedBackText = label;
    feedback->fedbackWords = {"GOOD"};
    feedback->counter = counter;
  }
  EXPECT_TRUE(feedback->localised());
  EXPECT_FALSE(label->enabled());
  feedback->DoFeedback();
  // The translated word is shown by the replacement's component, while the original label stays
  // disabled.
  auto* replacement = go->GetComponentInChildren<engine::EngineText>();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->text(), "ХОРОШО!");
}

TEST_F(Effects, ABlinkWhileBlinkingIsIgnored) {
  // The same rule is checked for the single blink and for the repeating one.
  for (bool repeatedly : {false, true}) {
    engine::GameObject* go = engine::GameObject::Create("Slab");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // Starts blue and blinks towards red, so the blue channel alone tells whether the start colour
    // has returned.
    renderer->SetSharedMaterial(engine::Material::Create({0, 0, 1, 1}));
    auto* blip = go->AddComponent<BlipManager>();
    blip->blipToMat = engine::Material::Create({1, 0, 0, 1});
    blip->blipDuration = 0.5f;
    rt.Frame(1 / 60.f);
    const auto begin = [&] { repeatedly ? blip->ColorBlippingRepeatedly() : blip->ColorBlipOnce(); };
    begin();
    // The address identifies the material in use during the blink; a request that started over
    // with a new one would change it.
    const engine::Material* working = renderer->sharedMaterial().get();
    rt.Run(0.2f);
    // Comes 0.2 s into a 0.5 s blink, while it is still under way.
    begin();
    EXPECT_EQ(renderer->sharedMaterial().get(), working)
        << repeatedly << ": the second request changes nothing";
    rt.Run(1.5f);
    EXPECT_FALSE(blip->Running()) << repeatedly;
    EXPECT_NEAR(renderer->sharedMaterial()->color.b, 1, 1e-4) << repeatedly << ": back to the start colour";
    engine::DestroyImmediate(go);
  }
}

TEST_F(Effects, TheBladeShinesOncePerPass) {
  engine::GameObject* blade = engine::GameObject::Create("Blade");
  engine::GameObject* fx = engine::GameObject::Create("Shine");
  auto* animator = fx->AddComponent<engine::Animator>();
  animator->SetEnabled(false);
  auto* shine = blade->AddComponent<BladeShineHandler>();
  shine->bladeShineAnimator = animator;
  shine->shineAngle = 0;  // the shine wants the blade's up along world forward
  struct Step {
    const char* name;
    float pitch;  // the blade's rotation about x, degrees: 90 turns up to forward
    bool shines;
  };
  // Each row starts from the state the previous one left. After a shine, turning to 45 degrees is
  // not far enough to allow another, so the return to 90 stays dark; turning to 200 is, and the
  // next 90 shines again.
  const Step steps[] = {
      {"pointing up", 0, false},           {"facing the direction", 90, true},
      {"animation over", 90, false},       {"still facing it, not again", 88, false},
      {"turned a little away", 45, false}, {"back: still not, it never turned away", 90, false},
      {"turned away", 200, false},         {"facing it again", 90, true},
  };
  for (const Step& s : steps) {
    blade->transform().SetRotation(engine::Quaternion::Euler({s.pitch, 0, 0}));
    rt.Frame(1 / 60.f);
    EXPECT_EQ(animator->enabled(), s.shines) << s.name;
    // Ends the animation after each row, so an enabled animator in the next row means a new shine
    // and not the old one still running.
    shine->DisableAnimatorOnEnd();
  }
}

TEST_F(Effects, ColourBlipBackToStartWhenSwitchedOff) {
  engine::GameObject* go = engine::GameObject::Create("Blip");
  auto* image = go->AddComponent<engine::Image>();
  auto* blip = go->AddComponent<SimpleCOlorBlip>();
  blip->blipRandomSelection = image;
  blip->StartColor = {1, 1, 1, 1};
  blip->blipToColor = {1, 0, 0, 1};
  blip->blipDuration = 1;
  rt.Frame(1 / 60.f);
  blip->Blip();
  rt.Run(0.5f);
  // Half-way through the blink, green has visibly dropped from 1 towards the target's 0.
  EXPECT_LT(image->color().g, 0.9f);
  // No frame runs after this, so the start colour has to be restored by the switching off itself.
  go->SetActive(false);
  EXPECT_FLOAT_EQ(image->color().g, 1);
}

}  // namespace
