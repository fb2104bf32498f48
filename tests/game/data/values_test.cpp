/*
 * Tests the value assets that hold game data: an int, a bool and a float, plus a reference that
 * picks a constant or a shared asset. Values change through setters that notify listeners, and
 * travel as small JSON records through GetMyData and SetMyData. The int named MainScore is
 * special, because its setter and getter also go through a PlayerPrefs key of that name. Several
 * tests write the Value field directly to get past the setter and set up a state.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/data/BoolValue.h"
#include "game/data/FloatValue.h"
#include "game/data/IntValue.h"
#include "game/data/ReferenceValues.h"
#include "tests/game/data/DataFixture.h"

using namespace DataSystem;

using ValuesTest = DataFixture;

TEST_F(ValuesTest, SettingTheSameValueStillNotifiesOnce) {
  auto* v = Make<IntValue>("PlayerLevel");
  // Set before the listener is added, so seen holds just the repeated write of 4.
  v->SetMyValue(4);
  std::vector<int> seen;
  v->MyValueChanged.Add([&](int x) { seen.push_back(x); });
  v->SetMyValue(4);
  EXPECT_EQ(seen, std::vector<int>{4});
}

TEST_F(ValuesTest, MainScoreReadsAndWritesThroughItsKey) {
  auto* score = Make<IntValue>("MainScore", true);
  score->SetMyValue(12);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MainScore", -1), 12);

  // The store is the authority: a write under the key is what the value reads.
  engine::PlayerPrefs::SetInt("MainScore", 40);
  // The field still holds 12 here. The result 41 shows that the increase starts from the stored
  // 40, not from the field, which would give 13.
  score->AutoIncreaseByOne();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MainScore"), 41);
  EXPECT_EQ(score->Value, 41);
  EXPECT_EQ(score->ValueAsJson(), 41);
}

// With no key to read, the getter falls back on the field, raises -3 to 0 and writes the 0 back
// into the field.
TEST_F(ValuesTest, MainScoreWithoutKeyReadsNonNegativeStoredValue) {
  auto* score = Make<IntValue>("MainScore", true);
  score->Value = -3;
  EXPECT_EQ(score->MyValue(), 0);
  EXPECT_EQ(score->Value, 0);
}

TEST_F(ValuesTest, OtherIntValuesNeverTouchTheStore) {
  auto* v = Make<IntValue>("ChestKeys", true);
  v->SetMyValue(3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("ChestKeys"));
}

// OnEnable is called by hand after the fields are set. It clears the bool to false and the float
// to 0 although their defaults are true and 2, and only ResetMyData applies those. The int
// differs: OnEnable alone brings it to its default, 1.
TEST_F(ValuesTest, NonSavableValuesStartClearedAndResetAppliesDefault) {
  auto b = std::make_unique<BoolValue>();
  b->SetName("GameOver");
  b->defaultValue = true;
  b->Value = true;
  b->OnEnable();
  EXPECT_FALSE(b->MyValue());
  b->ResetMyData();
  EXPECT_TRUE(b->MyValue());

  auto f = std::make_unique<FloatValue>();
  f->SetName("CutPercentage");
  f->defaultValue = 2;
  f->Value = 0.7f;
  f->OnEnable();
  EXPECT_EQ(f->MyValue(), 0.0f);
  f->ResetMyData();
  EXPECT_EQ(f->MyValue(), 2.0f);

  auto i = std::make_unique<IntValue>();
  i->SetName("Multiplier");
  i->defaultValue = 1;
  i->Value = 9;
  i->OnEnable();
  EXPECT_EQ(i->MyValue(), 1);
}

// Member names are case sensitive: the bool writes "value", the int and the float write "Value".
// The float must print as 0.1, not as the longer digits that 0.1f has once widened to double.
TEST_F(ValuesTest, RecordsHaveTheirExactJsonShape) {
  auto* i = Make<IntValue>("MainScore", true);
  i->Value = 12;
  auto* b = Make<BoolValue>("SoundOn", true);
  b->Value = true;
  auto* f = Make<FloatValue>("KnifeTotlUnlockProgress", true);
  f->Value = 0.1f;
  EXPECT_EQ(i->GetMyData().jsondata, R"({"Name":"MainScore","Value":12})");
  EXPECT_EQ(i->GetMyData().name, "MainScore");
  EXPECT_EQ(b->GetMyData().jsondata, R"({"Name":"SoundOn","value":true})");
  EXPECT_EQ(f->GetMyData().jsondata, R"({"Name":"KnifeTotlUnlockProgress","Value":0.1})");
}

TEST_F(ValuesTest, SetMyDataTable) {
  struct Case {
    const char* json;
    int expectInt;    // what an IntValue holding 5 reads afterwards
    bool expectBool;  // what a BoolValue holding true reads afterwards
  };
  // The int reads "Value" and the bool reads "value". So {"Name":"SoundOn","Value":true} has the
  // wrong type for the int, which keeps 5, and lacks the bool's member, which turns false.
  const Case cases[] = {
      {R"({"Name":"Other","Value":7,"value":false})", 7, false},  // the JSON name is not checked
      {R"({"Name":"SoundOn","Value":true})", 5, false},           // flag under "Value": the bool reads false
      {R"({})", 0, false},                                        // missing members read 0 / false
      {R"(not json)", 5, true},                                   // does not parse: unchanged
      {R"({"Value":"seven","value":"yes"})", 5, true},            // wrong member type: unchanged
      {R"([1,2])", 5, true},                                      // not a record: unchanged
  };
  for (const Case& c : cases) {
    // New assets for each row, so a row that must leave 5 and true unchanged does not depend on
    // the row before.
    auto* i = Make<IntValue>("MainScore", true);
    auto* b = Make<BoolValue>("SoundOn", true);
    i->Value = 5;
    b->Value = true;
    int calls = 0;
    i->MyValueChanged.Add([&](int) { ++calls; });
    i->SetMyData(SaveDataHolder("x", c.json));
    b->SetMyData(SaveDataHolder("x", c.json));
    EXPECT_EQ(i->Value, c.expectInt) << c.json;
    EXPECT_EQ(b->Value, c.expectBool) << c.json;
    EXPECT_EQ(calls, 0) << c.json;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MainScore")) << "loading must not write the balance key";
  }
}

// The comparison is exact, so the text must carry enough digits to give back the same float, as
// for 1/3.
TEST_F(ValuesTest, FloatRecordRoundTrips) {
  for (float x : {0.1f, 1.0f / 3.0f, -2.5f, 123456.78f}) {
    auto* f = Make<FloatValue>("F", true);
    f->Value = x;
    auto* g = Make<FloatValue>("F", true);
    g->SetMyData(f->GetMyData());
    EXPECT_EQ(g->Value, x);
  }
}

TEST_F(ValuesTest, KeptRecordMatchesAFreshOne) {
  // An asset reuses its last record while its name and value stay the same: at every step
  // it must write, and read back, what an asset without a kept record would.
  const float steps[] = {0.1f, 0.1f, -0.0f, 0.0f, std::numeric_limits<float>::infinity(), NAN, 7.0f};
  auto* kept = Make<FloatValue>("F", true);
  for (const float x : steps) {
    kept->Value = x;
    auto* fresh = Make<FloatValue>("F", true);
    fresh->Value = x;
    const SaveDataHolder record = kept->GetMyData();
    EXPECT_EQ(record.jsondata, fresh->GetMyData().jsondata) << x;
    auto* reader = Make<FloatValue>("F", true);
    reader->SetMyData(record);
    kept->SetMyData(record);
    // Bits are compared because == would accept 0.0 for -0.0 and reject NAN against NAN.
    EXPECT_EQ(std::bit_cast<uint32_t>(kept->Value), std::bit_cast<uint32_t>(reader->Value)) << x;
  }
  // A new name alone must also produce a new record, with the value still 7.
  kept->Name = "G";
  EXPECT_EQ(kept->GetMyData().jsondata, R"({"Name":"G","Value":7.0})");
  auto* count = Make<IntValue>("MainScore", true);
  for (const int v : {3, 3, 4}) {
    count->Value = v;
    EXPECT_EQ(count->GetMyData().jsondata, R"({"Name":"MainScore","Value":)" + std::to_string(v) + "}");
  }
  // The kept record still says 4 while the field is 9. Loading the same text again must set 4, not
  // be skipped as already known.
  count->Value = 9;
  count->SetMyData(SaveDataHolder("MainScore", R"({"Name":"MainScore","Value":4})"));
  EXPECT_EQ(count->Value, 4);
}

TEST_F(ValuesTest, ReferenceValueReadsStoredFieldAndWritesThroughSetter) {
  auto* score = Make<IntValue>("MainScore", true);
  score->Value = 3;
  engine::PlayerPrefs::SetInt("MainScore", 99);
  IntReferenceValue ref;
  EXPECT_EQ(ref.Value(), 0);
  ref.SetValue(8);
  EXPECT_EQ(ref.ConstantValue, 8);

  // Field and store differ on purpose, 3 against 99, to show which one the reference reads.
  // Writing goes through the setter, so the listener and the key both get 20.
  ref.UseConstant = false;
  ref.Variable = score;
  EXPECT_EQ(ref.Value(), 3) << "the shared side bypasses the store read";
  int notified = -1;
  score->MyValueChanged.Add([&](int v) { notified = v; });
  ref.SetValue(20);
  EXPECT_EQ(notified, 20);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MainScore"), 20);
}

TEST_F(ValuesTest, ToolsSetThroughTheSetter) {
  auto* i = Make<IntValue>("MainScore", true);
  auto* b = Make<BoolValue>("SoundOn");
  EXPECT_TRUE(i->SetValueFromText("12"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("MainScore"), 12);
  // Trailing characters make the text invalid as a whole; the leading 12 is not taken.
  EXPECT_FALSE(i->SetValueFromText("12x"));
  EXPECT_TRUE(b->SetValueFromText("true"));
  EXPECT_TRUE(b->Value);
  EXPECT_FALSE(b->SetValueFromText("maybe"));
}
