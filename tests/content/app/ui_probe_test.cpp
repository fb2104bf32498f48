#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameProbe.h"
#include "app/UiProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

// The built-in player asks showsUi about one name at a time; the runner's state dump lists
// activeUi. Both must agree on every name through each kind of change.
struct UiProbeFixture : ::testing::Test {
  engine::Runtime rt;
  GameProbe probe;
  std::vector<std::string> names;

  void SetUp() override { BindUiProbe(probe); }
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    names.push_back(name);
    return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  }
  void ExpectAgree(const char* when) {
    const std::vector<std::string> active = probe.activeUi();
    for (const std::string& n : names) {
      const bool listed = std::find(active.begin(), active.end(), n) != active.end();
      EXPECT_EQ(probe.showsUi(n), listed) << n << " " << when;
    }
  }
};

TEST_F(UiProbeFixture, ShowsUiAgreesWithTheActiveList) {
  engine::GameObject* root = Make("Root");
  root->AddComponent<engine::Canvas>();
  engine::GameObject* panel = Make("Panel", root);
  engine::GameObject* button = Make("Button", panel);
  engine::GameObject* nested = Make("Nested", panel);
  auto* nestedCanvas = nested->AddComponent<engine::Canvas>();
  engine::GameObject* inner = Make("Inner", nested);
  engine::GameObject* loose = Make("Loose");  // under no canvas
  Make("Child", loose);
  // The same name twice: one shown, one not.
  Make("Twin", panel);
  engine::GameObject* hiddenTwin = Make("Twin", inner);
  hiddenTwin->SetActive(false);

  ExpectAgree("at first");
  EXPECT_TRUE(probe.showsUi("Inner"));
  EXPECT_FALSE(probe.showsUi("Root"));  // a canvas root is not among its own contents
  EXPECT_FALSE(probe.showsUi("Child"));

  nestedCanvas->SetEnabled(false);
  ExpectAgree("with the nested canvas off");
  EXPECT_FALSE(probe.showsUi("Inner"));
  nestedCanvas->SetEnabled(true);

  panel->SetActive(false);
  ExpectAgree("with the panel inactive");
  EXPECT_FALSE(probe.showsUi("Button"));
  panel->SetActive(true);

  button->SetName("Renamed");
  names.push_back("Renamed");
  ExpectAgree("after a rename");
  EXPECT_TRUE(probe.showsUi("Renamed"));

  Make("Late", inner);
  ExpectAgree("after a new object");
  EXPECT_TRUE(probe.showsUi("Late"));

  engine::DestroyImmediate(nested);
  ExpectAgree("after a destroy");
  EXPECT_FALSE(probe.showsUi("Late"));

  root->GetComponent<engine::Canvas>()->SetEnabled(false);
  ExpectAgree("with the root canvas off");
  EXPECT_FALSE(probe.showsUi("Panel"));
}

}  // namespace
}  // namespace app
