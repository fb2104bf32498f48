/*
 * Registers the presentation's templates under resource paths, then builds the objects that use
 * them and ties them to game events. RegisterPresentationAssets has to run before
 * BuildGamePresentation, because the mixer, the music starter and the puff pool fetch by path what
 * it registered. At run time control comes in through Listen: an event raised by the game calls a
 * component built here, such as a sound clip, the praise word or the save. Settings like SoundOn
 * and LanguageID are shared value assets, so these components follow the same values as the rest
 * of the game.
 */
#include "content/scenes/PresentationObjects.h"

#include "content/Wiring.h"
#include "content/course/CourseKit.h"
#include "content/lang/LanguageFiles.h"
#include "content/scenes/EventEffects.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SynthSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/BoolValue.h"
#include "game/data/DataCenter.h"
#include "game/data/GameEvent.h"
#include "game/data/GameEventListeners.h"
#include "game/data/IntValue.h"
#include "game/diagnostics/DebugOptions.h"
#include "game/knife/KnifeSound.h"
#include "game/knife/KnifeTarget.h"
#include "game/presentation/AudioMixer.h"
#include "game/presentation/BackGroundMusicInitializer.h"
#include "game/presentation/BackgroundMusicSwitch.h"
#include "game/presentation/BladeShineHandler.h"
#include "game/presentation/CopyColorFromText.h"
#include "game/presentation/DeactivateMeAfter.h"
#include "game/presentation/FeedBackHandler.h"
#include "game/presentation/HapticSettup_Editor.h"
#include "game/presentation/LanguageChanger.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/PlaySound.h"
#include "game/presentation/PlaySoundClip.h"
#include "game/presentation/SoundClipsHolder.h"
#include "game/world/ObjectPooler.h"

namespace content::scenes {

namespace {

using engine::GameObject;

// PlaySoundClip's first sound (it also plays one by list position).
constexpr void (PlaySoundClip::*kPlay)() = &PlaySoundClip::PlaySound;

// RegisterSoundObjects registers under this path and BuildMixer loads from it, so both have to use
// the constant.
constexpr const char* kMusicTemplate = "GameSettings/BackgroundMusic";
// Used for both the registration and the pool. Raising it adds a template and a pool entry
// together, and then TargetInside has to have a colour for the new index too.
constexpr int kPuffColours = 5;
// The number in the path is the colour index: PuffPath(3) gives "Effects/CutPuff3", the template
// coloured with TargetInside(3).
std::string PuffPath(int i) { return "Effects/CutPuff" + std::to_string(i); }

// An engine text that fills its parent, as the converted labels want it.
GameObject* EngineTextTemplate(const char* name) {
  GameObject* go = GameObject::Create(name);
  engine::RectTransform::Of(*go).Stretch();
  auto* text = go->AddComponent<engine::EngineText>();
  // The text stretches over its whole parent, so it must not catch pointer hits meant for what
  // lies beneath it.
  text->SetRaycastTarget(false);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  // A converted label keeps following its original's animated colour.
  go->AddComponent<CopyColorFromText>();
  return go;
}

void RegisterFontsAndTemplates() {
  // DejaVu has no Chinese glyphs, so both fonts list this file after their own one.
  const std::string cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  engine::Font::Register("GameSettings/REPLACEMENTFONT",
                         std::make_shared<engine::Font>(
                             std::vector<std::string>{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", cjk},
                             "REPLACEMENTFONT"));
  engine::Font::Register(
      "GameSettings/BIG JOHN 1",
      std::make_shared<engine::Font>(
          std::vector<std::string>{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", cjk},
          "BIG JOHN 1"));
  auto& res = engine::Resources::Instance();
  res.RegisterPrefab("GameSettings/TmproToTextReplacement",
                     [] { return EngineTextTemplate("TmproToTextReplacement"); });
  res.RegisterPrefab("GameSettings/TmproToTextReplacement_Feedback",
                     [] { return EngineTextTemplate("TmproToTextReplacement_Feedback"); });
  // Here the text sits inside a stretched holder and is not the root itself, so code that uses
  // this template finds the text on the child "CheckPointText".
  res.RegisterPrefab("GameSettings/Canvas_CheckPointChinese", [] {
    GameObject* holder = GameObject::Create("Canvas_CheckPointChinese");
    engine::RectTransform::Of(*holder).Stretch();
    GameObject* text = EngineTextTemplate("CheckPointText");
    text->transform().SetParent(&holder->transform(), false);
    return holder;
  });
}

void RegisterSoundObjects() {
  // The event asset has to be registered before BuildMixer fetches it by the same path to listen
  // for sound requests.
  Db().Register<DataSystem::GameEvent>(PlaySound::kRequestPath);
  engine::Resources::Instance().RegisterPrefab(kMusicTemplate, [] {
    GameObject* go = GameObject::Create("BackgroundMusic");
    go->AddComponent<engine::MusicPlayer>()->SetVolume(0.55f);
    auto* music = go->AddComponent<BackgroundMusicSwitch>();
    // The same SoundOn value goes to the mixer in BuildMixer, so one setting reaches both music
    // and effects.
    music->soundON = Bool("SoundOn");
    music->music = Db().Get<engine::AudioClip>("Sounds/music");
    return go;
  });
}

// The cut puffs, one template per target colour: a burst in the colour of the inside,
// switched off again once its particles are gone.
void RegisterPuffs() {
  for (int i = 0; i < kPuffColours; ++i) {
    // The index is captured by value, so each template keeps its own colour. A reference to the
    // loop variable would dangle once the loop is over.
    engine::Resources::Instance().RegisterPrefab(PuffPath(i), [i] {
      GameObject* puff = GameObject::Create("CutPuff");
      const engine::Color inside = course::Palette::TargetInside(i);
      auto* ps = puff->AddComponent<engine::ParticleSystem>();
      ps->lifetime = 0.55f;
      ps->startSpeed = 3.2f;
      ps->startSize = 0.16f;
      ps->endSize = 0.04f;
      ps->startColor = inside;
      // The end colour is the same colour at alpha 0, so a particle fades without changing hue.
      ps->endColor = inside.WithAlpha(0);
      ps->gravityModifier = 0.6f;
      ps->coneAngle = 80;
      // The timer has to stay above the particle lifetime: 1.0 against 0.55 leaves 0.45 spare. A
      // longer lifetime needs a longer timer, or the puff is switched off while particles still
      // show.
      puff->AddComponent<DeactivateMeAfter>()->timer = 1.0f;
      return puff;
    });
  }
}

// Builds the receiving end of the sound requests: whoever raises the request event with a sound
// number reaches AudioMixer::PlaySound through the listener, so the senders need no pointer to the
// mixer.
void BuildMixer() {
  GameObject* go = GameObject::Create("AudioMixer");
  auto* mixer = go->AddComponent<AudioMixer>();
  for (int i = 0; i < 4; ++i) {
    auto* source = go->AddComponent<engine::AudioSource>();
    // The sources are only a stock for the mixer to play on, so none of them may start by itself.
    source->SetPlayOnAwake(false);
    mixer->sources.push_back(source);
  }
  mixer->soundON = Bool("SoundOn");
  mixer->audioClips = Db().Get<SoundClipsHolder>("SoundClipsHolder");
  mixer->volume = 0.9f;
  mixer->maxCutsToMaxPitch = 10;
  auto* request = go->AddComponent<DataSystem::GameEventListeners>();
  request->Event = Db().Get<DataSystem::GameEvent>(PlaySound::kRequestPath);
  request->OnRaiseInt.AddPersistent(mixer, &AudioMixer::PlaySound);

  auto* music = GameObject::Create("BackGroundMusicInitializer")->AddComponent<BackGroundMusicInitializer>();
  // This object only gets the template registered in RegisterSoundObjects; it is not the music
  // player itself.
  music->BackgroundMusic = engine::Resources::Instance().LoadPrefab(kMusicTemplate);
}

// Sounds of the level that no single object owns: checkpoint and diamond coins, keys,
// the win and the fail. (Slabs, targets and coins carry their own.)
void BuildLevelSounds() {
  GameObject* go = GameObject::Create("LevelSounds");
  // Each call adds another PlaySoundClip to the same object, because a component holds a single
  // selectedSoundID. Sharing one would make all four events play the sound that was set last.
  auto sound = [go](int id) {
    auto* clip = go->AddComponent<PlaySoundClip>();
    clip->selectedSoundID = id;
    return clip;
  };
  // The callback list has to match what the event is raised with: a number and a position here, a
  // transform for the key, nothing for win and fail. PlaySound takes no arguments, so the payload
  // is dropped.
  Listen(go, "OnTargetCutCustomScore")->OnRaiseIntVector3.AddPersistent(sound(kSoundCoin), kPlay);
  Listen(go, "OnKeyPickedUpGlobal")->OnRaiseTransform.AddPersistent(sound(kSoundKey), kPlay);
  Listen(go, "OnGameSuccess")->OnRaiseEmpty.AddPersistent(sound(kSoundWin), kPlay);
  Listen(go, "OnGameFailed")->OnRaiseEmpty.AddPersistent(sound(kSoundFail), kPlay);
}

// The knife's sound entries, its shine and the targets' effects and cut sounds.
void EquipCourse(GameObject* knife) {
  // Without a knife only its sounds and shine are left out; the puff pool below is still built,
  // since the targets need it.
  if (knife) {
    auto* sound = knife->AddComponent<KnifeSound>();
    // Pairs the name of a knife event with the number of the sound for it, so a new knife sound
    // needs an entry here.
    sound->myIndexes = {{"OnSwoosh", kSoundFlip},
                        {"OnKnockBack", kSoundKnockBack},
                        {"OnDie", kSoundDeath},
                        {"OnHitGround", kSoundStick}};
    knife->AddComponent<PlaySound>();

    // A thin bright streak along the blade that flashes when the blade faces up the course.
    GameObject* shine = GameObject::Create("BladeShine", &knife->transform());
    shine->transform().SetLocalPosition({0.04f, 0.4f, 0});
    shine->AddComponent<engine::MeshFilter>(
        std::make_shared<engine::Mesh>(engine::MeshBuilder::Box({0.01f, 0.6f, 0.05f})));
    auto glow = engine::Material::Create({1, 1, 1, 0.9f}, "BladeShine");
    glow->emission = {1, 1, 1, 1};
    shine->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(glow);
    // Scale zero hides the streak until the animation first runs; the disabled animator below
    // leaves it at that.
    shine->transform().SetLocalScale({0, 0, 0});
    auto* animator = shine->AddComponent<engine::Animator>();
    // The length of 0.3 and the curve belong together: the curve is back at zero exactly when the
    // state ends, so a change to one needs the other changed as well.
    animator->AddState({"Shine",
                        0.3f,
                        false,
                        [](float t) {
                          // A triangle that peaks halfway: t = 0.075 gives 0.5, t = 0.15 gives 1,
                          // t = 0.225 gives 0.5 again. Past 0.3 the second branch turns negative,
                          // and the clamp below keeps the streak from being mirrored.
                          const float s = t < 0.15f ? t / 0.15f : (0.3f - t) / 0.15f;
                          return engine::Vector3{1, 1, 1} * (s > 0 ? s : 0);
                        },
                        {},
                        {},
                        {}});
    animator->defaultState = "Shine";
    // Off from the start, otherwise the default state would flash once without the blade having
    // turned. The handler gets the animator to run it when needed.
    animator->SetEnabled(false);
    auto* handler = knife->AddComponent<BladeShineHandler>();
    handler->bladeShineAnimator = animator;
    handler->shineAngle = -35;
    // The end of the shine is its animation event (the streak is back to nothing by then).
    engine::Ref<BladeShineHandler> ref(handler);
    // The handler sits on the knife and the animator on its child, so the callback holds a Ref and
    // tests it before the call instead of trusting a raw pointer.
    animator->onStateEnd
        .Subscribe([ref](const std::string&) {
          if (ref) ref->DisableAnimatorOnEnd();
        })
        .Release();
  }

  // The puffs come from the scene's object pool, one holder per target colour.
  auto* pool = GameObject::Create("ObjectPooler")->AddComponent<GameLogic::ObjectPooler>();
  // Entries are added in colour order, so pool entry 3 holds the puff coloured with
  // TargetInside(3). Reordering them would give targets the wrong colour wherever the entry is
  // picked by colour index.
  for (int i = 0; i < kPuffColours; ++i) {
    GameLogic::PoolObjectHolder h;
    h.prefab = engine::Resources::Instance().LoadPrefab(PuffPath(i));
    h.maxCount = 6;
    pool->poolObjects.push_back(h);
  }
}

// The praise word over the course after a burst of cuts: pops in, holds, fades.
void BuildFeedback() {
  engine::Canvas* canvas = ui::MakeCanvas("FeedbackCanvas", 15);
  engine::PackageText* label = ui::MakeLabel("FeedBackText", &canvas->transform(), "", 120,
                                             ui::Palette::Primary(), {0.5f, 0.64f}, {960, 200});
  // Invisible until the first pop. The animation ends at alpha 0 as well, so the label is hidden
  // between two praises too.
  label->SetAlpha(0);
  GameObject* go = &label->gameObject();
  auto* animator = go->AddComponent<engine::Animator>();
  animator->AddState({"Pop",
                      1.0f,
                      false,
                      [](float t) {
                        // The word grows from 0.4 to 1.2 at t = 0.15, shrinks to 1.0 at 0.3 and
                        // then holds: t = 0.075 gives 0.8, t = 0.225 gives 1.1. Both joins meet
                        // without a jump. The alpha curve below stays at 1 until 0.7 and falls to
                        // 0 at 1.0, with 0.5 at t = 0.85.
                        const float s = t < 0.15f ? 0.4f + 0.8f * t / 0.15f
                                                  : (t < 0.3f ? 1.2f - (t - 0.15f) / 0.75f : 1.0f);
                        return engine::Vector3{s, s, 1};
                      },
                      {},
                      [](float t) { return t < 0.7f ? 1.0f : (1.0f - t) / 0.3f; },
                      {}});
  animator->defaultState = "Pop";
  animator->SetEnabled(false);
  engine::Ref<engine::Animator> anim(animator);
  // Switches the animator off when the pop is over; by then the alpha curve has reached 0, so the
  // word does not stay on screen.
  animator->onStateEnd
      .Subscribe([anim](const std::string&) {
        if (anim) anim->SetEnabled(false);
      })
      .Release();

  auto* feedback = go->AddComponent<FeedBackHandler>();
  feedback->feedBackText = label;
  feedback->fedbackWords = {"PRAISE_GOOD", "PRAISE_GREAT", "PRAISE_AWESOME", "PRAISE_UNSTOPPABLE"};
  feedback->minCutMessage = 0;
  feedback->maxCutMessage = 8;
  feedback->counter = Int("CurrentCuts");
  // The listener is on the canvas, while the handler shares the label's object with the animator
  // it plays.
  Listen(&canvas->gameObject(), "OnDoFeedback")
      ->OnRaiseEmpty.AddPersistent(feedback, &FeedBackHandler::DoFeedback);
}

// The save request writes the data center's document and commits the store.
void BuildSaveOnRequest() {
  GameObject* dcGo = GameObject::Find("DataCenter");
  auto* dc = dcGo ? dcGo->GetComponent<DataSystem::DataCenter>() : nullptr;
  // Quietly does nothing without a data center, so that object has to exist before this runs.
  if (!dc) return;
  auto* save = Listen(dcGo, "OnTriggerSave");
  // The document is added before the commit on purpose: a commit that ran first would store the
  // state from before this request.
  save->OnRaiseEmpty.AddPersistent(dc, &DataSystem::DataCenter::SaveUsingSaveDataHolder);
  save->OnRaiseEmpty.AddPersistent(&engine::PlayerPrefs::Save);
}

// On the debug options panel: the language cycler (it restarts through the panel) and the
// haptics frequency slider with its read-out.
void BuildDebugTools() {
  auto* options = engine::FindObjectOfType<GameLogic::DebugOptions>(true);
  // Stays null when the panel or its box is missing, and then no tool is built and nothing is
  // logged.
  GameObject* box = nullptr;
  if (options)
    for (engine::Transform* c : options->transform().children())
      if (c->gameObject().name() == "DebugOptionsBox") box = &c->gameObject();
  if (!box) return;
  engine::Transform* t = &box->transform();

  engine::Image* image = ui::MakeImage("btnLanguageDebug", t, {0.5f, 0.5f}, {310, 80},
                                       {0.3f, 0.62f, 0.95f, 1}, 40, {-330, -810});
  auto* button = image->gameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  engine::RectTransform* numberRect = ui::MakeRect("languageNumber", &image->transform(), {0.5f, 0.5f}, {});
  auto* number = numberRect->gameObject().AddComponent<engine::EngineText>();
  number->SetText("Lan 0");
  number->SetFontSize(40);
  number->SetColor(engine::Color::white());
  // The number lies on top of the button's image, so it must let the click through.
  number->SetRaycastTarget(false);
  auto* changer = image->gameObject().AddComponent<LanguageChanger>();
  changer->languageID = Int("LanguageID");
  changer->languageNumber = number;
  engine::Ref<GameLogic::DebugOptions> ref(options);
  // The changer knows only this callback and not the panel. The Ref makes it do nothing once the
  // panel is gone.
  changer->restart = [ref] {
    if (ref) ref->SetAndRestart();
  };
  button->onClick.AddPersistent(changer, &LanguageChanger::ChangeLanguage);

  engine::Slider* slider = ui::MakeBar("hapticFrequency", t, {0.5f, 0.5f}, {440, 50});
  // The offset is measured from the box's centre, as for the language button. The read-out at -845
  // sits 55 below the slider, so move the two together.
  engine::RectTransform::Of(slider->gameObject()).SetAnchoredPosition({170, -790});
  slider->SetInteractable(true);
  engine::PackageText* readout = ui::MakeLabel("hapticFrequencyText", t, "0", 34, ui::Palette::Ink(),
                                               {0.5f, 0.5f}, {440, 40}, {170, -845});
  auto* haptics = slider->gameObject().AddComponent<HapticSettup_Editor>();
  haptics->text = readout;
  slider->onValueChanged.AddPersistent(haptics, &HapticSettup_Editor::ChangeHaptic);
}

}  // namespace

void RegisterPresentationAssets() {
  RegisterLanguageFiles();
  RegisterFontsAndTemplates();
  RegisterSoundObjects();
  RegisterPuffs();
  RegisterEventEffects();
}

void BuildLocalization() {
  // The manager is kept for the whole run, so coming back to the loading scene must not make a
  // second one.
  if (LocalizationManager::Instance()) return;
  // The scope lasts until the function returns, so the language files are handed over while it is
  // still open.
  engine::Runtime::BuildScope scope;
  auto* lm = GameObject::Create("LocalizationManager")->AddComponent<LocalizationManager>();
  lm->languageFiles = LanguageFileAssets();
}

// The data center and the debug options panel have to exist before this call: BuildSaveOnRequest
// and BuildDebugTools look them up and leave their part out when they find nothing. The knife may
// be null as far as EquipCourse is concerned.
void BuildGamePresentation(GameObject* knife) {
  // Stays open across all the calls below, so everything they create is wired up within one scope.
  engine::Runtime::BuildScope scope;
  BuildSaveOnRequest();
  BuildMixer();
  BuildLevelSounds();
  EquipCourse(knife);
  BuildFeedback();
  BuildEventEffects(knife);
  BuildSettings();
  BuildDebugTools();
}

}  // namespace content::scenes
