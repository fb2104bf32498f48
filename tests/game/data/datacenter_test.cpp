/*
 * Checks how DataCenter saves a list of assets to one JSON document in PlayerPrefs and loads it
 * again. Creating a center runs the load: without the FRESHBUILD flag it resets the assets and
 * stores them, otherwise it hands each stored record to the container at the same position. Most
 * tests therefore set the flag, change the assets in memory, create a second center and see which
 * values came back. The rest cover damaged documents, gaps in the list and the record formats of
 * the individual assets.
 */
#include "game/data/DataCenter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/BoolValue.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"
#include "game/data/WeaponSettings.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

// Provides a set of savable assets of different types and a helper that creates a center over any
// list of them.
class DataCenterTest : public DataFixture {
 protected:
  void SetUp() override {
    level = Make<IntValue>("PlayerLevel", true);
    level->defaultValue = 0;
    keys = Make<IntValue>("ChestKeys", true);
    // A default other than 0 lets the tests tell a reset from a value that was merely zeroed.
    keys->defaultValue = 2;
    sound = Make<BoolValue>("SoundOn", true);
    sound->defaultValue = true;
    gun = MakeAsset<WeaponSettings>("Gun_Settings");
    items = MakeAsset<UnlockedItemsScriptableObject>("UnlockedItems");
    containers = {level, keys, sound, gun, items};
  }
  // A data center created as the game scene would: wired, then awoken.
  DataCenter* CreateCenter(std::vector<ISaveDataHolderJson*> list) {
    // The scope holds back the component's awakening until it ends, after dataContainers has been
    // assigned. Loading has thus finished by the time this function returns.
    engine::Runtime::BuildScope scope;
    auto* dc = engine::GameObject::Create("DataCenter")->AddComponent<DataCenter>();
    dc->dataContainers = std::move(list);
    return dc;
  }
  // Parses the stored text anew on each call, so it shows what has been saved and not what the
  // assets hold now.
  nlohmann::json Document() { return nlohmann::json::parse(engine::PlayerPrefs::GetString("JsonData")); }

  IntValue* level = nullptr;
  IntValue* keys = nullptr;
  BoolValue* sound = nullptr;
  WeaponSettings* gun = nullptr;
  UnlockedItemsScriptableObject* items = nullptr;
  std::vector<ISaveDataHolderJson*> containers;
};

// The fixture empties the preferences, so no flag exists and the values set here must give way to
// the defaults. The weapon named Gun_Settings resets to unlocked.
TEST_F(DataCenterTest, FirstRunResetsEverythingAndStoresIt) {
  level->Value = 7;
  items->UnlockedItems = {4};
  CreateCenter(containers);
  EXPECT_EQ(level->Value, 0);
  EXPECT_EQ(keys->Value, 2);
  EXPECT_TRUE(sound->Value);
  EXPECT_TRUE(gun->unlocked);
  EXPECT_TRUE(items->UnlockedItems.empty());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FRESHBUILD"), 1);
  // Each jsondata is itself JSON kept as a string, hence the escaped quotes. The exact text is
  // compared because key order, key case ("Value" for integers, "value" for booleans) and number
  // format are part of the saved form.
  EXPECT_EQ(
      engine::PlayerPrefs::GetString("JsonData"),
      R"({"saveDataHolders":[)"
      R"({"name":"PlayerLevel","jsondata":"{\"Name\":\"PlayerLevel\",\"Value\":0}"},)"
      R"({"name":"ChestKeys","jsondata":"{\"Name\":\"ChestKeys\",\"Value\":2}"},)"
      R"({"name":"SoundOn","jsondata":"{\"Name\":\"SoundOn\",\"value\":true}"},)"
      R"({"name":"Gun_Settings","jsondata":"{\"unlocked\":true,\"reported\":true,\"unlockProgression\":100.0}"},)"
      R"({"name":"UnlockedItems","jsondata":"[]"}]})");
}

// Serialize must match the library byte for byte, including its escaping of quotes, control
// characters, embedded zero bytes and UTF-8 text.
TEST_F(DataCenterTest, DocumentTextIsTheJsonLibrarysDump) {
  // The strings with control or zero bytes are given an explicit length where a zero byte would
  // otherwise end them early.
  const std::string texts[] = {"",
                               "plain",
                               R"({"Name":"A","Value":1})",
                               "quote\" back\\slash /",
                               "\b\f\n\r\t",
                               std::string("\x01\x1f\x7f", 3),
                               std::string("nul\0byte", 8),
                               "caf\xc3\xa9 \xe2\x82\xac"};
  for (const std::string& t : texts) {
    DataRaw raw;
    // Each text is tried both as a record's content and as a name, since both need escaping.
    raw.saveDataHolders = {{"PlayerLevel", t}, {t, "[]"}};
    // The ordered type keeps insertion order; the plain one would sort jsondata before name.
    nlohmann::ordered_json holders = nlohmann::ordered_json::array();
    for (const auto& h : raw.saveDataHolders) {
      nlohmann::ordered_json e;
      e["name"] = h.name;
      e["jsondata"] = h.jsondata;
      holders.push_back(e);
    }
    nlohmann::ordered_json doc;
    doc["saveDataHolders"] = holders;
    EXPECT_EQ(DataCenter::Serialize(raw), doc.dump()) << t;
  }
  EXPECT_EQ(DataCenter::Serialize(DataRaw{}), R"({"saveDataHolders":[]})");
}

TEST_F(DataCenterTest, LaterRunsLoadTheStoredValues) {
  // The first center performs the first-run reset and sets the flag, so the second one takes the
  // loading path. ChestKeys comes back as 2, the default stored by that reset.
  auto* first = CreateCenter(containers);
  level->Value = 9;
  items->UnlockedItems = {3};
  first->SaveUsingSaveDataHolder();
  level->Value = 1;
  keys->Value = 0;
  CreateCenter(containers);
  EXPECT_EQ(level->Value, 9);
  EXPECT_EQ(keys->Value, 2);
  EXPECT_EQ(items->UnlockedItems, std::vector<int>{3});
}

// A list that has grown at its end still loads: the first two records reach their assets, and the
// third, having no record, keeps its 3 until the next save adds it.
TEST_F(DataCenterTest, ExtendedListLoadsByPositionAndKeepsTheNewcomer) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  level->Value = 6;
  keys->Value = 4;
  auto* dc = CreateCenter({level, keys});
  dc->SaveUsingSaveDataHolder();
  level->Value = 0;
  keys->Value = 0;
  auto* extra = Make<IntValue>("CurrentWorld", true);
  extra->Value = 3;
  auto* dc2 = CreateCenter({level, keys, extra});
  EXPECT_EQ(level->Value, 6);
  EXPECT_EQ(keys->Value, 4);
  EXPECT_EQ(extra->Value, 3);
  dc2->SaveUsingSaveDataHolder();
  EXPECT_EQ(Document()["saveDataHolders"].size(), 3u);
}

// Position alone is not enough. Each record here meets an asset with another name and is ignored,
// so ChestKeys does not receive the level.
TEST_F(DataCenterTest, SwappedListOfEqualLengthLeavesBothUnchanged) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  level->Value = 6;
  keys->Value = 4;
  CreateCenter({level, keys})->SaveUsingSaveDataHolder();
  level->Value = 1;
  keys->Value = 1;
  CreateCenter({keys, level});
  EXPECT_EQ(level->Value, 1);
  EXPECT_EQ(keys->Value, 1);
}

TEST_F(DataCenterTest, DamagedDocumentsLeaveContainersAndAreReplacedByTheNextSave) {
  struct Case {
    const char* doc;
    int level;  // PlayerLevel after loading (holds 1 before)
    int keys;   // ChestKeys after loading (holds 1 before)
  };
  // Damage to the document as a whole leaves both assets at 1, while damage to one record costs
  // only that record: the good neighbour still loads its 8.
  const Case cases[] = {
      {"{not json", 1, 1},
      {R"([1,2,3])", 1, 1},
      {R"({"saveDataHolders":5})", 1, 1},
      {R"({"other":[]})", 1, 1},
      // One bad entry: only its container keeps its value.
      {R"({"saveDataHolders":[{"name":"PlayerLevel"},)"
       R"({"name":"ChestKeys","jsondata":"{\"Name\":\"ChestKeys\",\"Value\":8}"}]})",
       1, 8},
      // A record whose text does not parse, beside a good one.
      {R"({"saveDataHolders":[{"name":"PlayerLevel","jsondata":"{\"Value\":"},)"
       R"({"name":"ChestKeys","jsondata":"{\"Name\":\"ChestKeys\",\"Value\":8}"}]})",
       1, 8},
  };
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
    engine::PlayerPrefs::SetString("JsonData", c.doc);
    // The value 1 differs from both defaults, 0 and 2, so an unwanted reset would show up as well.
    level->Value = 1;
    keys->Value = 1;
    auto* dc = CreateCenter({level, keys});
    EXPECT_EQ(level->Value, c.level) << c.doc;
    EXPECT_EQ(keys->Value, c.keys) << c.doc;
    dc->SaveUsingSaveDataHolder();
    // Saving writes a complete document again, whatever was stored before.
    EXPECT_EQ(Document()["saveDataHolders"].size(), 2u) << c.doc;
  }
}

// With the flag set but no document, creating the center stores one at once from the current
// values, without a reset and without an explicit save.
TEST_F(DataCenterTest, EmptyDocumentIsReplacedByAFreshSave) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  level->Value = 5;
  CreateCenter({level});
  EXPECT_EQ(Document()["saveDataHolders"][0]["name"], "PlayerLevel");
  EXPECT_EQ(level->Value, 5);
}

TEST_F(DataCenterTest, UnlockedIdsMerge) {
  items->UnlockedItems = {5, 7};
  // Loading merges instead of replacing: 5 is already present, and 2 goes to the end.
  items->SetMyData(SaveDataHolder("UnlockedItems", "[2,5]"));
  EXPECT_EQ(items->UnlockedItems, (std::vector<int>{5, 7, 2}));
  // The valid 1 ahead of the bad entry is not added either, so a list is taken whole or not at
  // all.
  items->SetMyData(SaveDataHolder("UnlockedItems", "[1,\"x\"]"));
  EXPECT_EQ(items->UnlockedItems, (std::vector<int>{5, 7, 2})) << "a damaged list adds nothing";
  EXPECT_EQ(items->GetMyData().jsondata, "[5,7,2]");
  struct Item {
    int ID;
  };
  // An ID already in the list is not added twice; 9 is new and goes last.
  items->AddToUnlcked(Item{7});
  items->AddToUnlcked(Item{9});
  EXPECT_EQ(items->UnlockedItems, (std::vector<int>{5, 7, 2, 9}));
}

// Both weapons have the same type and differ in name, yet Axe_Settings resets to locked with
// progress 0 and Gun_Settings to unlocked with progress 100.
TEST_F(DataCenterTest, WeaponResetAndRecords) {
  auto* other = MakeAsset<WeaponSettings>("Axe_Settings");
  other->unlocked = true;
  other->unlockProgression = 40;
  other->ResetMyData();
  EXPECT_FALSE(other->unlocked);
  EXPECT_EQ(other->unlockProgression, 0);
  gun->ResetMyData();
  EXPECT_TRUE(gun->unlocked && gun->reported);
  EXPECT_EQ(gun->unlockProgression, 100);

  // Members missing from the record take the blank record's values.
  other->unlocked = true;
  other->SetMyData(SaveDataHolder("Axe_Settings", R"({"reported":true,"unlockProgression":12.5})"));
  EXPECT_FALSE(other->unlocked);
  EXPECT_TRUE(other->reported);
  EXPECT_EQ(other->unlockProgression, 12.5f);
  EXPECT_EQ(other->GetMyData().jsondata, R"({"unlocked":false,"reported":true,"unlockProgression":12.5})");
}

// A null entry must neither stop the load nor move later records onto the wrong assets.
TEST_F(DataCenterTest, MissingContainerIsAnErrorAndKeepsItsSlot) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  level->Value = 6;
  keys->Value = 4;
  sound->Value = false;
  CreateCenter({level, keys, sound})->SaveUsingSaveDataHolder();
  level->Value = 0;
  sound->Value = true;

  std::vector<std::string> errors;
  const int sink = engine::Debug::AddSink([&](engine::LogLevel lv, const std::string& line) {
    if (lv == engine::LogLevel::Error) errors.push_back(line);
  });
  auto* dc = CreateCenter({level, nullptr, sound});
  // The sink writes to a local vector, so it is removed before any assertion can leave the test.
  engine::Debug::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("dataContainers[1] is missing"), std::string::npos) << errors[0];
  // The records after the gap still reach their own assets.
  EXPECT_EQ(level->Value, 6);
  EXPECT_FALSE(sound->Value);

  // The gap's stored record is written back in its place: nothing shifts, nothing is lost.
  dc->SaveUsingSaveDataHolder();
  const auto holders = Document()["saveDataHolders"];
  ASSERT_EQ(holders.size(), 3u);
  EXPECT_EQ(holders[1]["name"], "ChestKeys");
  EXPECT_EQ(holders[1]["jsondata"], R"({"Name":"ChestKeys","Value":4})");
  EXPECT_EQ(holders[2]["name"], "SoundOn");
  // Changes the asset that was missing, then loads with the full list; the 4 can only come from
  // the record that was carried through the save.
  keys->Value = 0;
  CreateCenter({level, keys, sound});
  EXPECT_EQ(keys->Value, 4);
}

TEST_F(DataCenterTest, SavesOnPauseAndQuit) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  auto* dc = CreateCenter({level, keys});
  level->Value = 3;
  dc->OnApplicationPause(false);
  // Returning from a pause does not save: the document still holds the 0 written when the center
  // was created.
  EXPECT_EQ(Document()["saveDataHolders"][0]["jsondata"], R"({"Name":"PlayerLevel","Value":0})");
  dc->OnApplicationPause(true);
  EXPECT_EQ(Document()["saveDataHolders"][0]["jsondata"], R"({"Name":"PlayerLevel","Value":3})");
  keys->Value = 9;
  dc->OnApplicationQuit();
  EXPECT_EQ(Document()["saveDataHolders"][1]["jsondata"], R"({"Name":"ChestKeys","Value":9})");
}

TEST_F(DataCenterTest, DeepDocumentIsRefusedAndReplacedByTheNextSave) {
  engine::PlayerPrefs::SetInt("FRESHBUILD", 1);
  // Builds 100000 nested arrays, far beyond the limit of 64 levels named in the message.
  std::string deep = R"({"saveDataHolders":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  engine::PlayerPrefs::SetString("JsonData", deep);
  level->Value = 4;
  std::vector<std::string> errors;
  const int sink =
      engine::Debug::AddSink([&](engine::LogLevel, const std::string& line) { errors.push_back(line); });
  auto* dc = CreateCenter({level});
  engine::Debug::RemoveSink(sink);
  EXPECT_EQ(level->Value, 4);
  EXPECT_EQ(errors,
            std::vector<std::string>{
                "DataCenter: saved document is nested deeper than 64 levels; keeping the current values"});
  dc->SaveUsingSaveDataHolder();
  EXPECT_EQ(Document()["saveDataHolders"][0]["name"], "PlayerLevel");
}
