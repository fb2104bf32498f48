#pragma once
// The whole game on virtual time in the test process: a host on a fresh data folder, the
// headless runner, and the JSON lines a script printed. For checks a scenario file cannot
// state (distances, sums).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"

namespace app_test {

class GameRun {
 public:
  explicit GameRun(app::Options o = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / (std::string("kc-gamerun-") + info->name());
    std::filesystem::remove_all(dir_);
    o.headless = true;
    o.dataDir = dir_.string();
    // The hand-built test course: its layout is what the checks know.
    o.testCourse = true;
    host_ = std::make_unique<app::GameHost>(o);
    file_ = std::tmpfile();
    out_ = std::make_unique<app::JsonLines>(file_);
    // As the program does: the runner hears the log before the game starts.
    runner_ = std::make_unique<app::HeadlessRunner>(*host_, *out_);
    std::string error;
    started_ = host_->Start(error);
    EXPECT_TRUE(started_) << error;
  }
  ~GameRun() {
    runner_.reset();
    host_.reset();
    out_.reset();
    if (file_) std::fclose(file_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // The script's exit status (0 when it ran to its end).
  int Run(const std::string& script) {
    if (!started_) return -1;
    std::istringstream in(script);
    return runner_->RunScript(in);
  }
  // The built-in player's run of `levels` levels; 0 when it played them all.
  int Autoplay(int levels) { return started_ ? runner_->RunAutoplay(levels) : -1; }
  std::vector<nlohmann::json> Lines() {
    std::vector<nlohmann::json> lines;
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    for (int ch = std::fgetc(file_); ch != EOF; ch = std::fgetc(file_)) {
      if (ch != '\n') {
        text.push_back(static_cast<char>(ch));
        continue;
      }
      lines.push_back(nlohmann::json::parse(text));
      text.clear();
    }
    std::fseek(file_, 0, SEEK_END);
    return lines;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<app::GameHost> host_;
  std::FILE* file_ = nullptr;
  std::unique_ptr<app::JsonLines> out_;
  std::unique_ptr<app::HeadlessRunner> runner_;
  bool started_ = false;
};

}  // namespace app_test
