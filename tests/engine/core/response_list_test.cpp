/*
 * Checks how a ResponseList calls its entries: in the order added, with the arguments of Invoke or
 * with ones bound when the entry was added. Counter records each call in a vector, so one
 * comparison shows both order and values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResponseList.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct Counter : Component {
  std::vector<int> got;
  void Take(int v) { got.push_back(v); }
  void Tick() { got.push_back(-1); }
};

class ResponseListTest : public ::testing::Test {
 protected:
  Runtime rt;
};

TEST_F(ResponseListTest, MemberEntriesGetTheListsArgumentsOrTheirBoundOnes) {
  auto* c = GameObject::Create("Counter")->AddComponent<Counter>();
  ResponseList<int> list;
  list.AddPersistent(c, &Counter::Take);
  list.AddPersistent(c, &Counter::Take, 7);
  // Tick takes no parameters, so the list's int is dropped for this entry, and the target may be
  // given as a Ref as well as a raw pointer.
  list.AddPersistent(Ref<Counter>(c), &Counter::Tick);
  list.Invoke(3);
  EXPECT_EQ(c->got, (std::vector<int>{3, 7, -1}));
  EXPECT_EQ(list.persistentCount(), 3u);
}

TEST_F(ResponseListTest, MemberEntryOfADestroyedTargetDoesNothing) {
  GameObject* go = GameObject::Create("Counter");
  auto* c = go->AddComponent<Counter>();
  ResponseList<> list;
  int after = 0;
  list.AddPersistent(c, &Counter::Tick);
  list.AddPersistent([&] { ++after; });
  list.Invoke();
  // Read before the destruction, because c must not be dereferenced afterwards.
  ASSERT_EQ(c->got.size(), 1u);
  DestroyImmediate(go);
  list.Invoke();
  EXPECT_EQ(after, 2) << "the entries after a dead one still run";
}

TEST_F(ResponseListTest, BoundArgumentDrivesAnObjectsSetter) {
  GameObject* go = GameObject::Create("Panel");
  ResponseList<> hide;
  // The list itself passes no arguments; the bound false supplies the setter's parameter.
  hide.AddPersistent(go, &GameObject::SetActive, false);
  hide.Invoke();
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
