/*
 * Checks how a language is chosen at start, how texts are looked up across language files, and how
 * labels show the result. The fixture supplies a replacement font, a text prefab and small
 * in-memory language files, and each test but one builds a manager from such files. A start takes
 * the system language unless a stored choice overrides it; lookups then go through the files of
 * that language and fall back to English. Label tests set up a component first and run one frame
 * before they read the text. Tests that start several managers destroy the old one before building
 * the next.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/IntValue.h"
#include "game/presentation/LanguageChanger.h"
#include "game/presentation/LocalizationUIText.h"
#include "tests/game/presentation/PresentationFixture.h"

namespace {

class Localisation : public PresentationFixture {
 protected:
  Localisation() {
    // The font registration is guarded so that a font already registered under this name is kept.
    // It uses the default font's files under another name, so the two differ as objects, which is
    // what the font comparison in LabelsByLanguage relies on.
    if (!engine::Font::IsRegistered("GameSettings/REPLACEMENTFONT"))
      engine::Font::Register(
          "GameSettings/REPLACEMENTFONT",
          std::make_shared<engine::Font>(engine::Font::Default()->files(), "REPLACEMENTFONT"));
    engine::Resources::Instance().RegisterPrefab("GameSettings/TmproToTextReplacement", [] {
      auto* go = engine::GameObject::Create("TmproToTextReplacement");
      go->AddComponent<engine::EngineText>();
      return go;
    });
  }
  // Lines logged while `fn` runs.
  template <class F>
  std::vector<std::string> Logged(F&& fn) {
    // The sink writes into this local vector by reference, so it has to be removed before the
    // function returns. Only lines logged between AddSink and RemoveSink are collected, which is
    // why callers build the manager inside `fn`.
    std::vector<std::string> lines;
    const int sink = engine::Debug::AddSink(
        [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    fn();
    engine::Debug::RemoveSink(sink);
    return lines;
  }
  // Covers ids 0, 1, 5, 6 and 2. Only English has ONLY_EN, and no file exists for ids such as 3, 8
  // or 13, which the start test still expects as the current language.
  std::vector<engine::TextAsset*> Files() {
    return {File("English", Xml(0, {{"LEVEL", "LEVEL"}, {"ONLY_EN", "english only"}})),
            File("French", Xml(1, {{"LEVEL", "Niveau"}})), File("Portuguese", Xml(5, {{"LEVEL", "NÍVEL"}})),
            File("Spanish", Xml(6, {{"LEVEL", "NIVEL"}})), File("Italian", Xml(2, {{"LEVEL", "LIVELLO"}}))};
  }
};

TEST_F(Localisation, LanguageFromTheSystemUnlessStored) {
  struct Case {
    const char* name;
    const char* system;
    int storedFlag, storedId;
    int expectedId;
    const char* expectedLog;  // null: no system line
  };
  // The stored id counts only together with the flag. With flag 1 and id 2 the Portuguese system
  // (5) is overridden and the result is 2; with flag 0 and the same id 2 a German system still
  // gives 8. A system language missing from the table ends at 0.
  const Case cases[] = {
      {"English", "English", 0, 0, 0, "This system is in English. "},
      {"Portuguese", "Portuguese", 0, 0, 5, "This system is in Portuguese. "},
      {"Dutch keeps its spelling", "Dutch", 0, 0, 3, "This system is in duch. "},
      {"Chinese (simplified)", "ChineseSimplified", 0, 0, 13, "This system is in ChineseSimplified. "},
      {"Chinese (traditional) is not in the table", "ChineseTraditional", 0, 0, 0,
       "This system is in English. Default "},
      {"a stored choice wins", "Portuguese", 1, 2, 2, nullptr},
      {"a stored id without the flag is ignored", "German", 0, 2, 8, "This system is in German. "},
  };
  for (const Case& c : cases) {
    // Clears what the case before stored; otherwise the flag of the "stored choice wins" case
    // would also decide the German case after it.
    engine::PlayerPrefs::DeleteAll();
    engine::Device::SetSystemLanguage(c.system);
    // The flag key is left absent when it is 0, while the id is written in each case, so the unset
    // flag is tested as a missing key.
    if (c.storedFlag) engine::PlayerPrefs::SetInt("userSetsLanguage", c.storedFlag);
    engine::PlayerPrefs::SetInt("currentLanguageID", c.storedId);
    LocalizationManager* lm = nullptr;
    // The system line is logged while the manager is being built, so the build itself has to run
    // under the capture.
    const auto lines = Logged([&] { lm = Manager(Files()); });
    EXPECT_EQ(lm->currentLanguageID, c.expectedId) << c.name;
    const bool logged =
        std::find(lines.begin(), lines.end(), c.expectedLog ? c.expectedLog : "") != lines.end();
    EXPECT_EQ(logged, c.expectedLog != nullptr) << c.name;
    engine::DestroyImmediate(&lm->gameObject());
  }
}

TEST_F(Localisation, SetNewLanguageIsStoredForTheNextStart) {
  LocalizationManager* lm = Manager(Files());
  lm->SetNewLanguageID(2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("userSetsLanguage"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLanguageID"), 2);
  engine::DestroyImmediate(&lm->gameObject());
  // The system language changes between the two starts, so id 2 on the second start has to come
  // from the stored choice. Id 2 is the Italian file, hence LIVELLO.
  engine::Device::SetSystemLanguage("Russian");
  lm = Manager(Files());
  EXPECT_EQ(lm->currentLanguageID, 2);
  EXPECT_EQ(lm->GetText("LEVEL"), "LIVELLO");
}

TEST_F(Localisation, LookUps) {
  engine::Device::SetSystemLanguage("French");
  // Two files share id 1 and the first of them holds key A twice. Lookup order is therefore
  // visible in the result: entry order within a file, then file order, then English.
  LocalizationManager* lm = Manager({File("English", Xml(0, {{"A", "a"}, {"B", "b"}})),
                                     File("FrenchOne", Xml(1, {{"A", "first"}, {"A", "second"}})),
                                     File("FrenchTwo", Xml(1, {{"A", "third"}, {"C", "c"}}))});
  EXPECT_EQ(lm->GetText("A"), "first") << "the first entry of the first file of the language";
  EXPECT_EQ(lm->GetText("C"), "c") << "a later file of the language answers what earlier ones lack";
  EXPECT_EQ(lm->GetText("B"), "b") << "English answers what the language lacks";
  EXPECT_EQ(lm->GetText("a"), "Undefined") << "keys match exactly";
  // Parsing again adds to the list instead of replacing it: 3 files become 6. The first match
  // still wins, so the answers stay the same.
  lm->SetupLanguageAgain();
  EXPECT_EQ(lm->languages.size(), 6u);
  EXPECT_EQ(lm->GetText("A"), "first") << "files parsed again append after the first ones";
}

TEST_F(Localisation, DamagedFilesAreLoggedAndSkipped) {
  struct Case {
    const char* name;
    std::string xml;
    const char* reason;
  };
  // Each row breaks the French file in one way and names a fragment of the reason that must be
  // logged. An id such as 1a is rejected as a whole and not read as 1.
  const Case cases[] = {
      {"truncated", "<Language ID=\"1\" LANG=\"FR\"><Text key=\"LEVEL\">Niv", "at byte"},
      {"another root", "<Lang ID=\"1\"><Text key=\"LEVEL\">x</Text></Lang>", "root element"},
      {"no ID", "<Language LANG=\"FR\"><Text key=\"LEVEL\">x</Text></Language>", "ID attribute"},
      {"ID not a number", "<Language ID=\"1a\"><Text key=\"LEVEL\">x</Text></Language>", "ID attribute"},
      {"entry without key", "<Language ID=\"1\"><Text>x</Text></Language>", "has no key"},
      {"empty", "", "No document element"},
  };
  for (const Case& c : cases) {
    engine::Device::SetSystemLanguage("French");
    LocalizationManager* lm = nullptr;
    const auto lines = Logged([&] {
      lm = Manager({File("English", Xml(0, {{"LEVEL", "LEVEL"}})), File("French", c.xml)});
    });
    bool damaged = false, fallback = false;
    for (const auto& l : lines) {
      // File name and reason must stand in the same log line; two separate lines that each hold
      // one of them do not count.
      damaged = damaged || (l.find("language file French is damaged") != std::string::npos &&
                            l.find(c.reason) != std::string::npos);
      fallback = fallback || l.find("no texts for language 1; showing English") != std::string::npos;
    }
    EXPECT_TRUE(damaged) << c.name;
    EXPECT_TRUE(fallback) << c.name;
    // The French file gave no texts, so the answer comes from the English file, the only usable
    // one left.
    EXPECT_EQ(lm->GetText("LEVEL"), "LEVEL") << c.name << ": the next-best language answers";
    engine::DestroyImmediate(&lm->gameObject());
  }
  std::string error;
  // One byte over the limit is enough to be refused. The content is blank and would be no valid
  // document either, so the error text is checked to show that the size was the reason.
  EXPECT_FALSE(ParseLanguageFile(std::string(kMaxLanguageFileBytes + 1, ' '), error));
  EXPECT_NE(error.find("larger than"), std::string::npos);
}

TEST_F(Localisation, LabelsByLanguage) {
  // The stored value is 7 and each label adds an offset of 1, so rows that include the number
  // expect 8.
  auto* level = owned_.Make<DataSystem::IntValue>("PlayerLevel");
  level->SetMyValue(7);
  struct Case {
    const char* name;
    const char* system;
    bool number;
    const char* packageText;  // null: the object has an engine text instead
    const char* expected;
    bool converted;  // the label gives way to an engine text child
    bool replacementFont;
  };
  // The treatment of a label depends on the language and on the kind of text it holds. Portuguese
  // replaces a package text by an engine text child, Spanish leaves a package text alone but
  // changes the font of an engine text, and French and Italian write into the package text itself.
  const Case cases[] = {
      {"French with the level number and offset", "French", true, "authored", "Niveau 8", false, false},
      {"Italian, plain", "Italian", false, "authored", "LIVELLO", false, false},
      {"Portuguese converts the package text", "Portuguese", true, "authored", "NÍVEL 8", true, true},
      {"Spanish leaves a package text as authored", "Spanish", false, "authored", "authored", false, false},
      {"Spanish swaps an engine text's font", "Spanish", false, nullptr, "NIVEL", false, true},
  };
  for (const Case& c : cases) {
    engine::Device::SetSystemLanguage(c.system);
    LocalizationManager* lm = Manager(Files());
    engine::GameObject* go = engine::GameObject::Create("Label");
    // The height of 100 is below the package text's font size of 120, so a converted copy has to
    // come out at 100.
    engine::RectTransform::Of(*go).SetSizeDelta({400, 100});
    engine::TextBase* label = nullptr;
    if (c.packageText) {
      auto* p = go->AddComponent<engine::PackageText>();
      p->SetText(c.packageText);
      p->SetFontSize(120);
      label = p;
    } else {
      label = go->AddComponent<engine::EngineText>();
    }
    auto* text = go->AddComponent<LocalizationUIText>();
    text->key = "LEVEL";
    text->includeCustomValue = c.number;
    text->customValue = level;
    text->customValueOffset = true;
    text->offset = 1;
    rt.Frame(1 / 60.f);
    engine::EngineText* child = nullptr;
    // A child with an engine text exists only after a conversion. In that case the child is what
    // the player sees and the original label must be disabled, so the later checks read `shown`.
    for (engine::Transform* t : go->transform().children())
      child = t->gameObject().GetComponent<engine::EngineText>();
    EXPECT_EQ(child != nullptr, c.converted) << c.name;
    const engine::TextBase* shown = child ? child : label;
    EXPECT_EQ(shown->text(), c.expected) << c.name;
    if (child) {
      EXPECT_FALSE(label->enabled()) << c.name;
      EXPECT_FLOAT_EQ(child->fontSize(), 100) << c.name << ": the size is clamped to the label's height";
      // Running the localisation a second time must find the child made before. A new one per call
      // would pile up a copy with each language change.
      text->Localise();
      EXPECT_EQ(go->transform().children().size(), 1u) << c.name << ": localising again reuses the copy";
    }
    EXPECT_EQ(shown->font() == engine::Font::Load("GameSettings/REPLACEMENTFONT"), c.replacementFont)
        << c.name;
    // The label goes before the manager it took its text from, and both go before the next case
    // builds its own pair.
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(&lm->gameObject());
  }
}

// No manager is built here, so the key has nothing to answer it. The frame gives the component its
// chance to run, and the authored text must survive that.
TEST_F(Localisation, WithoutAManagerTheAuthoredTextStays) {
  auto* p = engine::GameObject::Create("Label")->AddComponent<engine::PackageText>();
  p->SetText("authored");
  p->gameObject().AddComponent<LocalizationUIText>()->key = "LEVEL";
  rt.Frame(1 / 60.f);
  EXPECT_EQ(p->text(), "authored");
}

TEST_F(Localisation, DebugChangerCyclesAndRestarts) {
  LocalizationManager* lm = Manager(Files());
  auto* next = owned_.Make<DataSystem::IntValue>("LanguageID");
  // Starts at 12, the last id of the cycle. One call must apply the current value first and step
  // afterwards: the manager gets 12 and the stored value wraps to 0.
  next->SetMyValue(12);
  auto* changer = engine::GameObject::Create("LanguageChanger")->AddComponent<LanguageChanger>();
  changer->languageID = next;
  changer->languageNumber = changer->gameObject().AddComponent<engine::EngineText>();
  int restarts = 0;
  // Replaces the restart action by a counter, so the test can see that it is requested exactly
  // once.
  changer->restart = [&restarts] { ++restarts; };
  changer->ChangeLanguage();
  EXPECT_EQ(lm->currentLanguageID, 12);
  EXPECT_EQ(changer->languageNumber->text(), "Lan 12");
  EXPECT_EQ(next->MyValue(), 0) << "back to 0 after 12";
  EXPECT_EQ(restarts, 1);
}

}  // namespace
