#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/content/app/GameRun.h"

namespace {

std::string DeepObjects(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"a":)";
  s += "1";
  return s + std::string(static_cast<size_t>(depth), '}');
}

// Outside JSON nested 100,000 deep reaches the game as an SDK configuration file and as a
// runner line: both are refused with a clear line and the game runs on.
TEST(DeepInput, SdkFileAndRunnerLineAreRefusedAndTheGameRuns) {
  const auto file = std::filesystem::temp_directory_path() / "kc-deep-sdk.json";
  std::ofstream(file) << R"({"channel":"oppo","publisher":{"remote":)" << DeepObjects(100000) << "}}";
  app::Options o;
  o.sdkFile = file.string();
  app_test::GameRun game(o);
  const std::string deepLine = "sdk remote useMap " + std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(game.Run("until state MENU 10\ndump\n" + deepLine + "\n"), 1);
  std::filesystem::remove(file);
  const auto lines = game.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["dump"]["channel"], "default");
  bool logged = false;
  for (const auto& l : lines[1]["dump"]["log"])
    logged = logged || l == "SDK configuration is nested deeper than 64 levels; using the defaults";
  EXPECT_TRUE(logged) << lines[1]["dump"]["log"].dump();
  EXPECT_EQ(lines[2]["error"], "sdk remote useMap: the value is nested deeper than 64 levels");
  EXPECT_EQ(lines[2]["line"], 3);
}

}  // namespace
