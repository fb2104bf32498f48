/*
 * Runs small scripts through a HeadlessRunner on a started GameHost and checks the exit status and
 * the JSON lines that come out. The fixture gives each test its own data folder and a temporary
 * output file, and plants two objects that outlive scene loads, one of which logs a line and shows
 * the other at a set time. Tests pass a script to Run, then read the output back through Lines, or
 * straight from the file where only the newest line matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// Writes a log line once, a given number of seconds into its life, and shows an object.
class LateSignal : public engine::Component {
 public:
  // Compared with the engine clock, not counted from the moment the component was added.
  float at = 0.5f;
  engine::GameObject* show = nullptr;
  void Update() {
    // The flag makes the signal fire once, although the time condition stays true in later frames.
    if (done_ || engine::Time::time() < at) return;
    done_ = true;
    engine::Debug::Log("kcPing from the test");
    if (show) show->SetActive(true);
  }

 private:
  bool done_ = false;
};

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("kc-runner-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Options o;
    o.headless = true;
    o.dataDir = dir_.string();
    host_ = std::make_unique<GameHost>(o);
    std::string error;
    // A failure here leaves the members below unset; the test body is skipped but TearDown still
    // runs, hence its check of file_.
    ASSERT_TRUE(host_->Start(error)) << error;
    file_ = std::tmpfile();
    out_ = std::make_unique<JsonLines>(file_);
    runner_ = std::make_unique<HeadlessRunner>(*host_, *out_);
    // The game's scenes load under the test; its own objects survive them.
    auto* late = engine::GameObject::Create("kcLate");
    engine::DontDestroyOnLoad(late);
    // Starts hidden, so that "until active kcLate" has a change to wait for.
    late->SetActive(false);
    auto* probe = engine::GameObject::Create("kcProbe");
    engine::DontDestroyOnLoad(probe);
    // Three different values, so that swapped axes would show up in the inspect test.
    probe->transform().SetPosition({1, 2, 3});
    probe->AddComponent<LateSignal>()->show = late;
  }
  void TearDown() override {
    // The runner was built on the host and the output, so it goes first; the file is closed only
    // after its writer is gone.
    runner_.reset();
    host_.reset();
    out_.reset();
    if (file_) std::fclose(file_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner_->RunScript(in);
  }
  // Returns everything printed since the test began, not just by the last Run. Reading stops at
  // the end of the file, so later output is appended.
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::fflush(file_);
    std::rewind(file_);
    // A line must fit in 65,535 characters; a longer one would be split and fail to parse.
    char buf[65536];
    while (std::fgets(buf, sizeof buf, file_)) lines.push_back(nlohmann::json::parse(buf));
    return lines;
  }

  std::filesystem::path dir_;
  std::unique_ptr<GameHost> host_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<JsonLines> out_;
  std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(HeadlessRunnerTest, UntilWaitsForLogsAndObjectsAndReportsTheTime) {
  ASSERT_EQ(Run("until log kcPing 2\nuntil active kcLate 1\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["until"], "log kcPing");
  // The signal checks the clock once per frame, so it fires at the first frame at or after 0.5 s;
  // the tolerance covers that step.
  EXPECT_NEAR(lines[0]["after"].get<double>(), 0.5, 1.0 / 30);
  EXPECT_EQ(lines[1]["until"], "active kcLate");
  EXPECT_EQ(lines[1]["after"], 0);  // shown in the frame that logged
}

TEST_F(HeadlessRunnerTest, FailedCommandsEndTheRunWithTheirLine) {
  struct Case {
    const char* script;
    int line;
  };
  const Case cases[] = {
      {"until log kcNever 0.2\ndump\n", 1},
      {"frames 1\nuntil state BOGUS 1\n", 2},
      {"# note\nget kcNoSuchValue\n", 2},
      {"set kcNoSuchValue 3\n", 1},
      {"until value kcNoSuchValue > 1 1\n", 1},
      {"click kcNoSuchButton\n", 1},
      {"click kcProbe\n", 1},  // not a UI element
      {"prefs set K float 1e300\n", 1},
      {"prefs set K int 99999999999\n", 1},
  };
  for (const auto& c : cases) {
    // The cases share one output file, so the end of the earlier output is marked and only the
    // line printed after it is read.
    const long before = std::ftell(file_);
    EXPECT_EQ(Run(c.script), 1) << c.script;
    std::fseek(file_, before, SEEK_SET);
    char buf[4096] = {};
    ASSERT_TRUE(std::fgets(buf, sizeof buf, file_)) << c.script;
    // Back to the end, or the next case would write over existing output.
    std::fseek(file_, 0, SEEK_END);
    const auto line = nlohmann::json::parse(buf);
    EXPECT_TRUE(line.contains("error")) << c.script;
    EXPECT_EQ(line["line"], c.line) << c.script;
  }
}

TEST_F(HeadlessRunnerTest, InspectReportsObjectsActiveOrNot) {
  // Inspecting an unknown name is an answer, not an error: the script still returns 0 and prints a
  // "missing" line.
  ASSERT_EQ(Run("inspect kcProbe\ninspect kcLate\ninspect kcNobody\n"), 0);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["active"], true);
  EXPECT_EQ(lines[0]["position"], nlohmann::json({1, 2, 3}));
  EXPECT_EQ(lines[0]["scale"], nlohmann::json({1, 1, 1}));
  EXPECT_EQ(lines[1]["active"], false);
  EXPECT_EQ(lines[2], nlohmann::json({{"inspect", "kcNobody"}, {"missing", true}}));
}

TEST_F(HeadlessRunnerTest, QuitEndsTheScriptAndDumpsDrainTheLog) {
  ASSERT_EQ(Run("until log kcPing 2\ndump\ndump\nquit\ndump\n"), 0);
  const auto lines = Lines();
  // One line from until and one from each dump before quit; a fourth would mean that the script
  // ran on past quit.
  ASSERT_EQ(lines.size(), 3u);
  bool pinged = false;
  for (const auto& l : lines[1]["dump"]["log"]) pinged = pinged || l.get<std::string>().find("kcPing") == 0;
  EXPECT_TRUE(pinged);
  // No frame runs between the two dumps, so what the first one reported must not come back in the
  // second.
  EXPECT_TRUE(lines[2]["dump"]["log"].empty());
  EXPECT_TRUE(host_->quitting());
}

TEST_F(HeadlessRunnerTest, ClickPressesTheNamedButtonAndInspectReadsIt) {
  auto* canvas = engine::GameObject::Create("kcCanvas");
  engine::DontDestroyOnLoad(canvas);
  canvas->AddComponent<engine::Canvas>();
  // Above anything the game's own scenes show.
  canvas->GetComponent<engine::Canvas>()->SetSortingOrder(10000);
  // Two buttons side by side, so a click that misses the centre presses the wrong one.
  int left = 0, right = 0;
  for (const char* name : {"kcLeft", "kcRight"}) {
    auto* go = engine::GameObject::Create(name, &canvas->transform());
    go->AddComponent<engine::Image>();
    auto& rt = engine::RectTransform::Of(*go);
    const bool isLeft = std::string(name) == "kcLeft";
    // The left button covers x 0 to 0.5 and the right one 0.5 to 1. With a zero size delta the
    // rectangles are exactly these anchors, so they meet at the middle.
    rt.SetAnchors({isLeft ? 0.0f : 0.5f, 0.4f}, {isLeft ? 0.5f : 1.0f, 0.6f});
    rt.SetSizeDelta({0, 0});
    // isLeft is captured by value because it ends with each loop pass, while the counters are
    // captured by reference and outlive the clicks.
    go->AddComponent<engine::Button>()->onClick.AddListener([&, isLeft] { ++(isLeft ? left : right); });
  }
  auto* label = engine::GameObject::Create("kcLabel", &engine::GameObject::Find("kcRight")->transform());
  label->AddComponent<engine::EngineText>()->SetText("Go");
  ASSERT_EQ(Run("click kcRight\nclick kcRight\nclick kcLeft\ninspect kcRight\n"), 0);
  EXPECT_EQ(right, 2);
  EXPECT_EQ(left, 1);
  const auto lines = Lines();
  // Successful clicks print nothing, so the only line is the one from inspect.
  ASSERT_EQ(lines.size(), 1u);
  // The text belongs to the child kcLabel, yet it is reported for the button.
  EXPECT_EQ(lines[0]["text"], "Go");
  EXPECT_EQ(lines[0]["interactable"], true);
  EXPECT_EQ(lines[0]["fill"], 1);
  EXPECT_EQ(lines[0]["active"], true);
}

}  // namespace
}  // namespace app
