// The moved list behind the physics sync: a follower must be listed after every change of
// its world pose (or a collider would stay where Bullet last had it) and only then.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace transform_follow {

struct Follower : TransformFollower {};

// grand <- parent <- child (followed) and a sibling of the parent that is not.
struct Chain {
  Runtime rt;
  GameObject* grand = GameObject::Create("grand");
  GameObject* parent = GameObject::Create("parent", &grand->transform());
  GameObject* child = GameObject::Create("child", &parent->transform());
  GameObject* other = GameObject::Create("other", &grand->transform());
  Follower f;
  Chain() {
    child->transform().Follow(f);
    Taken();
  }
  std::vector<TransformFollower*> Taken() {
    std::vector<TransformFollower*> out;
    Transform::TakeMoved(out);
    return out;
  }
};

struct Case {
  const char* what;
  std::function<void(Chain&)> act;
  bool listed;
};

TEST(TransformFollow, EveryChangeOfTheWorldPoseListsTheFollowerOnce) {
  const Case cases[] = {
      {"own write",
       [](Chain& c) {
         c.child->transform().SetLocalPosition({1, 0, 0});
       },
       true},
      {"write above", [](Chain& c) { c.grand->transform().SetRotation(Quaternion::Euler(0, 30, 0)); }, true},
      {"scale above",
       [](Chain& c) {
         c.parent->transform().SetLocalScale({2, 2, 2});
       },
       true},
      {"two writes",
       [](Chain& c) {
         c.child->transform().Translate({1, 0, 0});
         c.parent->transform().Translate({1, 0, 0});
       },
       true},
      {"reparented", [](Chain& c) { c.child->transform().SetParent(&c.other->transform()); }, true},
      {"parent reparented", [](Chain& c) { c.parent->transform().SetParent(nullptr); }, true},
      {"parent moved across", [](Chain& c) { c.parent->transform().SetParent(&c.other->transform()); }, true},
      {"same bits written", [](Chain& c) { c.grand->transform().SetLocalPosition({}); }, false},
      {"sibling written",
       [](Chain& c) {
         c.other->transform().SetLocalPosition({0, 1, 0});
       },
       false},
      {"unfollowed first",
       [](Chain& c) {
         c.child->transform().Translate({1, 0, 0});
         c.child->transform().Unfollow(c.f);
       },
       false},
  };
  for (const Case& k : cases) {
    Chain c;
    k.act(c);
    const auto taken = c.Taken();
    EXPECT_EQ(taken.size(), k.listed ? 1u : 0u) << k.what;
    EXPECT_FALSE(Transform::AnyMoved()) << k.what;
  }
}

TEST(TransformFollow, CountsFollowTheSubtreeAcrossReparenting) {
  Chain c;
  // Moved under the sibling, the follower answers to the sibling's writes, not the old parent's.
  c.child->transform().SetParent(&c.other->transform());
  c.Taken();
  c.parent->transform().Translate({1, 0, 0});
  EXPECT_TRUE(c.Taken().empty());
  c.other->transform().Translate({1, 0, 0});
  EXPECT_EQ(c.Taken().size(), 1u);
  c.child->transform().Unfollow(c.f);
  c.grand->transform().Translate({1, 0, 0});
  EXPECT_TRUE(c.Taken().empty());
}

}  // namespace transform_follow
