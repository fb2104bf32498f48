/*
 * Checks the haptics record, the journal of requests to the outside world, and the choice of data
 * folder. All three are reached through static calls, and the folder also depends on the process
 * environment, so each test puts itself in a known state first and cleans up afterwards. The
 * request test runs the same calls with acting off and then on, to separate what is only noted
 * down from what is carried out.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Requests.h"

namespace {

using engine::Haptics;
using engine::Requests;

TEST(Haptics, RecordsEachRequestByNameUntilDrained) {
  Haptics::Clear();
  Haptics::Medium();
  Haptics::Fail();
  Haptics::Play(engine::HapticKind::Light);
  Haptics::Heavy();
  Haptics::Success();
  // Play with a kind is recorded under the same sort of name as the direct calls, and draining
  // keeps the order of the calls.
  EXPECT_EQ(Haptics::Drain(), (std::vector<std::string>{"Medium", "Fail", "Light", "Heavy", "Success"}));
  EXPECT_TRUE(Haptics::Recorded().empty());
  // Nobody draining (a window session) keeps only the newest entries.
  for (size_t i = 0; i < Haptics::kMaxRecorded + 10; ++i) Haptics::Light();
  // This makes 11 more than the limit. Finding it last in a record of exactly the limit shows that
  // the oldest entries gave way.
  Haptics::Medium();
  EXPECT_EQ(Haptics::Recorded().size(), Haptics::kMaxRecorded);
  EXPECT_EQ(Haptics::Recorded().back(), "Medium");
  Haptics::Clear();
}

TEST(Requests, AreJournaledAndQuitOnlyRaisesAFlag) {
  Requests::DrainJournal();
  Requests::ClearQuit();
  int dialogs = 0, moreGames = 0;
  Requests::SetExitDialogHandler([&] { ++dialogs; });
  Requests::SetMoreGamesHandler([&] { ++moreGames; });

  Requests::SetActing(false);
  Requests::OpenURL("http://127.0.0.1/tx/txsm.html?appid=app-local");
  Requests::ShowExitDialog();
  Requests::OpenMoreGames();
  Requests::Quit();
  EXPECT_TRUE(Requests::QuitRequested());  // and the test process is still here
  // Both handlers are set by now, but with acting off they must not be called.
  EXPECT_EQ(dialogs + moreGames, 0);
  EXPECT_EQ(Requests::DrainJournal(),
            (std::vector<std::string>{
                R"({"request":"openUrl","url":"http://127.0.0.1/tx/txsm.html?appid=app-local"})",
                R"({"request":"exitDialog"})", R"({"request":"moreGames"})", R"({"request":"quit"})"}));

  // Acting (the window): the front end answers; pages stay closed while the setting is off.
  Requests::SetActing(true);
  EXPECT_FALSE(Requests::AllowOpenUrl());
  Requests::ShowExitDialog();
  Requests::OpenMoreGames();
  engine::Debug::SetStderrEnabled(false);
  Requests::OpenURL("http://127.0.0.1/");
  // Allowed, but not a web address: refused before any program starts.
  Requests::SetAllowOpenUrl(true);
  std::vector<std::string> warnings;
  // Added after the disallowed address above, so only the two calls below can count. It writes to
  // a local vector and is removed before that goes away.
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  });
  Requests::OpenURL("--help");
  Requests::OpenURL("file:///etc/passwd");
  engine::Debug::RemoveSink(sink);
  engine::Debug::SetStderrEnabled(true);
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(moreGames, 1);
  // One dialog, one moreGames and three openUrl entries: an address that is not opened is still
  // journaled.
  EXPECT_EQ(Requests::DrainJournal().size(), 5u);

  Requests::SetAllowOpenUrl(false);
  Requests::SetActing(false);
  // The handlers refer to this test's local counters, so they must not outlive it.
  Requests::SetExitDialogHandler(nullptr);
  Requests::SetMoreGamesHandler(nullptr);
  Requests::ClearQuit();
}

TEST(DataFolder, FollowsXdgThenHomeUnlessOverridden) {
  const char* oldXdg = getenv("XDG_DATA_HOME");
  const char* oldHome = getenv("HOME");
  // Copied because the setenv calls below may overwrite the memory getenv pointed to; afterwards
  // the old pointers only tell whether a variable was set.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(engine::DataFolder::Path(), "/data/xdg/knifecourse");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(engine::DataFolder::Path(), "/home/player/.local/share/knifecourse");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::DataFolder::PrefsPath(), "/home/player/.local/share/knifecourse/prefs.db");
  // An override is used as it stands, without the game's folder name added, and leaves Default()
  // unaffected.
  engine::DataFolder::SetOverride("/tmp/run-1");
  EXPECT_EQ(engine::DataFolder::PrefsPath(), "/tmp/run-1/prefs.db");
  EXPECT_EQ(engine::DataFolder::Default(), "/home/player/.local/share/knifecourse");
  engine::DataFolder::ClearOverride();

  // Needs no else branch, since XDG_DATA_HOME is already unset at this point, while HOME still
  // holds the test's value.
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome)
    setenv("HOME", savedHome.c_str(), 1);
  else
    unsetenv("HOME");
}

}  // namespace
