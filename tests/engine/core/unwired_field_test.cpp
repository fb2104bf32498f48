/*
 * Checks that a component whose required reference was never set logs a single error naming
 * object, component and field, while a wired one logs none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Follower : Component {
  Ref<GameObject> target;
  void Start() override { Require(target, "target"); }
};

class UnwiredFieldTest : public ::testing::Test {
 protected:
  UnwiredFieldTest() {
    // The sink captures this, so the destructor has to remove it before errors is gone.
    sink_ = Debug::AddSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  ~UnwiredFieldTest() override { Debug::RemoveSink(sink_); }
  Runtime rt;
  std::vector<std::string> errors;
  int sink_ = 0;
};

TEST_F(UnwiredFieldTest, AnUnsetFieldIsReportedOnceByObjectComponentAndField) {
  GameObject::Create("Camera")->AddComponent<Follower>();
  GameObject::Create("Wired")->AddComponent<Follower>()->target = GameObject::Create("Knife");
  // Three frames, so a report repeated by later frames would break the exact comparison.
  for (int i = 0; i < 3; ++i) rt.Frame(1 / 60.f);
  EXPECT_EQ(errors, (std::vector<std::string>{"Camera: Follower.target is not wired"}));
}

}  // namespace
