/*
 * Tests the key-value store against a real file, a dying process and damaged data. PlayerPrefs is
 * static state shared by the whole process, so the fixture closes it around each test and supplies
 * a folder of its own and a log sink that gathers error lines. Many tests write, save, reopen so
 * that the values have to come from disk, and read back. The crash tests do their writing in a
 * forked child, and the damage tests spoil the file first, then check what Open returns, what it
 * logs and which values remain.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A fresh folder per test and a closed, empty store before and after.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/kc-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    file_ = dir_ + "/prefs.db";
    // The sink captures this fixture, so TearDown has to remove it before the object goes away.
    sink_ = engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors_.push_back(line);
    });
    engine::Debug::SetStderrEnabled(false);
  }
  void TearDown() override {
    // Closing comes first: it may still write to the file, and errors it logs should reach the
    // sink while that is registered.
    PlayerPrefs::Close();
    engine::Debug::RemoveSink(sink_);
    engine::Debug::SetStderrEnabled(true);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Forces later reads to come from the file. A failed ASSERT here returns from this helper alone,
  // and the calling test carries on.
  void Reopen() {
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
  }
  // Runs `body` in a child that ends without closing the store, as a crash would.
  template <class F>
  void InChild(F body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      // _exit skips static destructors and atexit handlers, so no orderly shutdown can save the
      // pending writes.
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal fails here; the exit code itself is not examined.
    ASSERT_TRUE(WIFEXITED(status));
  }

  std::string dir_, file_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

TEST_F(PrefsTest, EachTypeRoundTripsThroughTheFile) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  std::string doc(20000, 'x');
  doc += "中文 \"quoted\" ";
  // The NUL is appended on its own because a literal converted to std::string stops at the first
  // one. Text after it shows that the stored length counts, not a terminator.
  doc.push_back('\0');
  doc += "after nul";
  PlayerPrefs::SetInt("MainScore", 120);
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetFloat("f", 3.14159f);
  // 1e-38 lies below the smallest normal float (about 1.18e-38), so the exact comparison later
  // fails if subnormals are flushed to zero.
  PlayerPrefs::SetFloat("tiny", 1e-38f);
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetString("JsonData", doc);
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("MainScore"), 120);
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 3.14159f);
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-38f);
  // NaN compares unequal to itself, so equality cannot be used here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetString("JsonData"), doc);
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
  // Keys come back in byte order, which puts capitals before lower-case letters, whatever order
  // they were written in.
  EXPECT_EQ(PlayerPrefs::Keys(),
            (std::vector<std::string>{"JsonData", "MainScore", "empty", "f", "min", "nan", "tiny"}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsTest, OtherTypeOrMissingKeyGivesDefault) {
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  PlayerPrefs::SetString("s", "7");
  // Reads never convert between types: the int 5 is not readable as a float, nor the text "7" as
  // an int. Each mismatch gives the caller's default, just as a missing key does.
  EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
  // A write of another type replaces the key's type.
  PlayerPrefs::SetString("i", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
  // Get returns something that may be empty around a variant, so it is asserted before being
  // dereferenced.
  ASSERT_TRUE(PlayerPrefs::Get("f"));
  EXPECT_EQ(std::get<float>(*PlayerPrefs::Get("f")), 1.5f);
}

TEST_F(PrefsTest, WithoutOpenTheStoreLivesInMemory) {
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  // Save clears the unsaved mark even when there is no file to write to.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PrefsTest, OnlySavedWritesSurviveTheProcess) {
  InChild([&] {
    PlayerPrefs::Open(file_);
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::SetString("overwritten", "old");
    PlayerPrefs::Save();
    // From here on nothing is saved: a new key, a changed value and a deletion, one of each kind
    // of pending change that must vanish with the child.
    PlayerPrefs::SetInt("unsaved", 2);
    PlayerPrefs::SetString("overwritten", "new");
    PlayerPrefs::DeleteKey("saved");
  });
  // The parent had not opened the store before the fork, so what it reads now comes from the file
  // alone.
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_EQ(PlayerPrefs::GetString("overwritten"), "old");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreSavedLikeWrites) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  for (const char* k : {"a", "b", "c"}) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"b", "c"}));

  PlayerPrefs::DeleteAll();
  // A wipe shows in reads at once, before it is saved.
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::SetInt("after", 3);  // written after the wipe, kept by the same save
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"after"}));
}

TEST_F(PrefsTest, OpenCreatesMissingFolders) {
  const std::string deep = dir_ + "/a/b/c/prefs.db";
  ASSERT_TRUE(PlayerPrefs::Open(deep));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Close();
  EXPECT_TRUE(fs::exists(deep));
  ASSERT_TRUE(PlayerPrefs::Open(deep));
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);  // Close saved it
}

TEST_F(PrefsTest, GarbageFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string junk = "this is not a database, just a damaged save\n" + std::string(5000, '\x7f');
  std::ofstream(file_, std::ios::binary) << junk;
  // False reports that the old contents could not be used, yet the store is open afterwards on a
  // fresh file, as the later checks show.
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("moved to"), std::string::npos) << errors_[0];

  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) aside.push_back(e.path());
  // Asserted, not expected, because the next line indexes the first element.
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);  // nothing lost

  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PrefsTest, ForeignDatabaseIsMovedAside) {
  // A sound SQLite file whose table is not ours.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1);", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  // SQLite opens this file without complaint, and the table even has the name prefs, so the
  // mismatch can be noticed only from the table's shape.
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  PlayerPrefs::SetInt("k", 2);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

// A writer killed at random moments never leaves a half-written save: the reopened store
// holds one whole saved state, at least as new as the last save the writer reported.
// The log is folded into the file beside the game's commits: it stays bounded however
// many saves come, and nothing saved goes missing while folds run.
TEST_F(PrefsTest, ManySavesKeepTheLogBoundedAndLoseNothing) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  const std::string pad(3000, '#');
  constexpr int kSaves = 5000;
  for (int i = 1; i <= kSaves; ++i) {
    PlayerPrefs::SetInt("n", i);
    // The number in front makes the text different on every save, so each commit has a changed
    // value to log.
    PlayerPrefs::SetString("pad", std::to_string(i) + pad);
    PlayerPrefs::Save();
  }
  // Unfolded, the log would hold at least a page for every save.
  std::error_code ec;
  // Measured before Reopen, since closing may fold the log away. The limit is 5000 * 4096 * 3/4 =
  // 15,360,000 bytes against at least 20,480,000 unfolded. If the log file is missing, file_size
  // returns the largest uintmax_t and the check fails.
  EXPECT_LT(fs::file_size(file_ + "-wal", ec), static_cast<uintmax_t>(kSaves) * 4096 * 3 / 4);
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("n"), kSaves);
  EXPECT_EQ(PlayerPrefs::GetString("pad"), std::to_string(kSaves) + pad);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsTest, KilledWriterLeavesAConsistentSavedState) {
  // A fixed seed repeats the same series of waits, though where each kill lands still depends on
  // scheduling.
  std::mt19937 rng(7);
  for (int round = 0; round < 6; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      PlayerPrefs::Open(file_);
      // Counting resumes from the stored number, so each round builds on the state that the
      // previous kill left behind.
      int n = PlayerPrefs::GetInt("n", 0);
      for (;;) {
        ++n;
        PlayerPrefs::SetInt("n", n);
        // All three values derive from n, so a mixture of two saves would show as a mismatch. The
        // length also varies with n: n = 501 gives 3001 padding characters.
        PlayerPrefs::SetString("mirror", std::to_string(n) + std::string(3000 + n % 500, '#'));
        PlayerPrefs::SetFloat("half", n * 0.5f);
        PlayerPrefs::Save();
        // Reported after Save returns, so every number in the pipe stands for a finished save.
        if (write(fds[1], &n, sizeof n) != sizeof n) _exit(1);
      }
    }
    // The parent must drop its copy of the write end, or the draining loop after the kill would
    // never see end of file.
    close(fds[1]);
    // The kill lands at a random moment after the writer's first save: on a busy machine a
    // short wait alone could end every round before the writer got going.
    int reported = 0, v = 0;
    if (read(fds[0], &v, sizeof v) == sizeof v) reported = v;
    usleep(std::uniform_int_distribution<int>(2000, 60000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    // Waiting ensures the writer is gone, with its file locks and pipe end released, before the
    // pipe is drained and the store reopened.
    waitpid(pid, &status, 0);
    while (read(fds[0], &v, sizeof v) == sizeof v) reported = v;
    close(fds[0]);

    ASSERT_TRUE(PlayerPrefs::Open(file_)) << "round " << round;
    const int n = PlayerPrefs::GetInt("n", 0);
    EXPECT_GE(n, reported) << "a reported save was lost in round " << round;
    // The kill can land between Save and the pipe write, so the store may be one ahead: with 41
    // reported, both 41 and 42 are valid.
    EXPECT_LE(n, reported + 1);
    if (n > 0) {
      EXPECT_EQ(PlayerPrefs::GetString("mirror"), std::to_string(n) + std::string(3000 + n % 500, '#'));
      EXPECT_EQ(PlayerPrefs::GetFloat("half"), n * 0.5f);
    }
    // Closed before the next fork, because an SQLite connection must not be carried into a child
    // process.
    PlayerPrefs::Close();
  }
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_GT(PlayerPrefs::GetInt("n", 0), 0) << "the writer never got to save";
  EXPECT_TRUE(errors_.empty());
}

}  // namespace

namespace {

// The page size and the root page of a b-tree of the store file, read through SQLite.
int RootPage(const std::string& file, const std::string& name, int& pageSize) {
  sqlite3* db = nullptr;
  // EXPECT is used because ASSERT needs a function returning void. If the name is not found the
  // result stays 0, which the caller rejects.
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  int root = 0;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, ("SELECT rootpage FROM sqlite_master WHERE name = '" + name + "'").c_str(), -1, &st,
                     nullptr);
  if (sqlite3_step(st) == SQLITE_ROW) root = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
  if (sqlite3_step(st) == SQLITE_ROW) pageSize = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return root;
}

TEST_F(PrefsTest, DamagedIndexPageKeepsEveryValueThatStillReads) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  // The remainder by 3 picks the type, giving 105 ints, 105 floats and 105 strings.
  for (int i = 0; i < 315; ++i) {
    const std::string key = "key" + std::to_string(i);
    if (i % 3 == 0) PlayerPrefs::SetInt(key, i);
    if (i % 3 == 1) PlayerPrefs::SetFloat(key, i * 0.5f);
    if (i % 3 == 2) PlayerPrefs::SetString(key, std::string(40, static_cast<char>('a' + i % 26)));
  }
  PlayerPrefs::Close();  // the last connection folds the journal into the file

  // Garble the root page of the key index: the rows themselves are intact.
  int pageSize = 0;
  // SQLite gives this kind of name to the index it creates itself for a UNIQUE or PRIMARY KEY
  // constraint.
  const int root = RootPage(file_, "sqlite_autoindex_prefs_1", pageSize);
  // Page 1 belongs to the schema table, so a real index root is above 1.
  ASSERT_GT(root, 1);
  ASSERT_GT(pageSize, 0);
  {
    std::fstream f(file_, std::ios::in | std::ios::out | std::ios::binary);
    // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at byte 8192. Exactly
    // one page is overwritten and the file keeps its length.
    f.seekp(static_cast<std::streamoff>(root - 1) * pageSize);
    const std::string junk(static_cast<size_t>(pageSize), '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }

  // True this time, unlike the garbage file: the values were recovered, although the damaged file
  // was still moved aside and an error logged.
  EXPECT_TRUE(PlayerPrefs::Open(file_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("moved to"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("kept the 315 values that still read cleanly; nothing was lost"),
            std::string::npos)
      << errors_[0];
  ASSERT_EQ(PlayerPrefs::Keys().size(), 315u);
  EXPECT_EQ(PlayerPrefs::GetInt("key300"), 300);
  EXPECT_EQ(PlayerPrefs::GetFloat("key301"), 150.5f);
  // 302 % 26 is 16, so the expected text is forty letters q.
  EXPECT_EQ(PlayerPrefs::GetString("key302"), std::string(40, static_cast<char>('a' + 302 % 26)));
  // The kept values are in the new file.
  Reopen();
  EXPECT_EQ(PlayerPrefs::Keys().size(), 315u);
  // Still the one error from the first open, so the rebuilt file opened without another complaint.
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(PrefsTest, EmptyFileStartsEmptyWithALine) {
  std::ofstream(file_, std::ios::binary).flush();
  std::vector<std::string> warnings;
  // The fixture's sink keeps errors only, so warnings need their own. It captures a local vector
  // and is removed as soon as Open returns.
  const int sink = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  });
  EXPECT_TRUE(PlayerPrefs::Open(file_));
  engine::Debug::RemoveSink(sink);
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("was an empty file (0 bytes)"), std::string::npos) << warnings[0];
  // A new store (no file yet) says nothing.
  PlayerPrefs::Close();
  fs::remove(file_);
  warnings.clear();
  const int again = engine::Debug::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  });
  EXPECT_TRUE(PlayerPrefs::Open(file_));
  engine::Debug::RemoveSink(again);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
