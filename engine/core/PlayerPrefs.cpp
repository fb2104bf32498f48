#include "engine/core/PlayerPrefs.h"

#include <sqlite3.h>

#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Column `kind` of the table: which Value alternative a row holds.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// Folds the log into the file on a thread of its own, through its own connection. SQLite
// would otherwise do it inside whichever commit fills the log, and the fold flushes the
// file to disk: milliseconds on the frame that happened to save. Saves stay as safe: a
// commit is in the log when Save() returns, folded or not, and a kill mid-fold leaves both
// intact.
class LogFolder {
 public:
  // Pages in the log after which a fold is asked for (SQLite's own default).
  static constexpr int kPages = 1000;

  ~LogFolder() { Stop(); }
  // False when SQLite is built without threads; the connection then keeps folding itself.
  bool Start(const std::string& path) {
    Stop();
    if (!sqlite3_threadsafe()) return false;
    stop_ = asked_ = false;
    worker_ = std::thread([this, path] { Run(path); });
    return true;
  }
  void Ask() {
    {
      std::lock_guard<std::mutex> lock(m_);
      asked_ = true;
    }
    cv_.notify_one();
  }
  void Stop() {
    if (!worker_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    cv_.notify_one();
    worker_.join();
  }

 private:
  void Run(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      // A connection finds the log when it first reads the file.
      sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
      for (;;) {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return stop_ || asked_; });
        if (stop_) break;
        asked_ = false;
        lock.unlock();
        // Passive: never holds up the game's commits; what it cannot fold now waits for the
        // next ask or for the store's close.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      }
    }
    sqlite3_close(db);
  }

  std::thread worker_;
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false, asked_ = false;
};

int AskForFold(void* folder, sqlite3* db, const char*, int pages) {
  // Commits faster than folds (never in play) would grow the log without end: past twice
  // the mark the commit folds it itself, as SQLite would have.
  if (pages >= 2 * LogFolder::kPages)
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  else if (pages >= LogFolder::kPages)
    static_cast<LogFolder*>(folder)->Ask();
  return SQLITE_OK;
}

struct Store {
  std::map<std::string, PlayerPrefs::Value> values;
  // Writes since the last commit; nullopt deletes the key.
  std::map<std::string, std::optional<PlayerPrefs::Value>> pending;
  bool clearAll = false;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  std::string path;
  LogFolder folder;

  ~Store() { CloseDb(); }

  void CloseDb() {
    // The last connection to close folds what is left.
    folder.Stop();
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
  }
  void Reset() {
    values.clear();
    pending.clear();
    clearAll = false;
  }
};

Store& S() {
  static Store store;
  return store;
}

struct DbError {
  int code = SQLITE_OK;
  std::string message;
};

bool Exec(sqlite3* db, const char* sql, DbError& err) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc == SQLITE_OK) return true;
  err = {rc, msg ? msg : sqlite3_errstr(rc)};
  sqlite3_free(msg);
  return false;
}

// Reads the rows `sql` selects into `out`, counting rows whose kind and value disagree in
// `skipped`; the last step's code (SQLITE_DONE when every row was read).
int ReadRows(sqlite3* db, const char* sql, std::map<std::string, PlayerPrefs::Value>& out, int& skipped) {
  sqlite3_stmt* all = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &all, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
    std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(all, 0)));
    const int kind = sqlite3_column_int(all, 1);
    const int type = sqlite3_column_type(all, 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(all, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        ++skipped;
        continue;
      }
      out[key] = static_cast<int>(v);
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
      // SQLite keeps NaN as NULL.
      out[key] = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                     : static_cast<float>(sqlite3_column_double(all, 2));
    } else if (kind == kString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
      const auto* text = static_cast<const char*>(sqlite3_column_blob(all, 2));
      out[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(all, 2)));
    } else {
      ++skipped;
    }
  }
  sqlite3_finalize(all);
  return rc;
}

// Opens the file and loads every row into the store; on failure the handle is closed.
bool OpenAndLoad(Store& s, const std::string& path, DbError& err) {
  s.Reset();
  int rc = sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, std::string message) {
    err = {code, std::move(message)};
    s.CloseDb();
    s.Reset();
    return false;
  };
  if (rc != SQLITE_OK) return fail(rc, s.db ? sqlite3_errmsg(s.db) : sqlite3_errstr(rc));
  sqlite3_busy_timeout(s.db, 2000);
  // WAL with NORMAL sync: a commit is in the log when Save() returns, so a killed process
  // loses nothing saved and a kill mid-commit leaves the old state. Only a power cut can drop
  // the newest commits (never corrupt the file); FULL would cost a disk flush per save, ~25
  // times slower, and the coin balance saves on every change.
  if (!Exec(s.db, "PRAGMA journal_mode=WAL", err) || !Exec(s.db, "PRAGMA synchronous=NORMAL", err) ||
      !Exec(s.db,
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
            err))
    return fail(err.code, err.message);

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(s.db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(s.db));
  rc = sqlite3_step(check);
  const std::string verdict =
      rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (verdict != "ok")
    return fail(SQLITE_CORRUPT, "integrity check: " + (verdict.empty() ? sqlite3_errmsg(s.db) : verdict));

  int skipped = 0;
  rc = ReadRows(s.db, "SELECT key, kind, value FROM prefs", s.values, skipped);
  if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(s.db));
  if (skipped)
    Debug::LogWarning("PlayerPrefs: " + std::to_string(skipped) + " unreadable entries in " + path +
                      " ignored");

  if (sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                         &s.upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &s.remove, nullptr) != SQLITE_OK)
    return fail(sqlite3_errcode(s.db), sqlite3_errmsg(s.db));
  // The hook takes the place of SQLite's folding inside commits.
  if (s.folder.Start(path)) sqlite3_wal_hook(s.db, &AskForFold, &s.folder);
  return true;
}

// What still reads cleanly in a damaged file: every row the table scan reaches (it does not
// need the key index, the usual casualty), each checked as a normal load checks it. The
// file is only read.
struct Salvage {
  std::map<std::string, PlayerPrefs::Value> values;
  int unreadable = 0;     // rows whose kind and value disagree
  std::string stoppedBy;  // why the scan ended early; empty when it reached the end
};

Salvage SalvageRows(const std::string& file) {
  Salvage out;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc != SQLITE_OK) {
    out.stoppedBy = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  } else if (ReadRows(db, "SELECT key, kind, value FROM prefs NOT INDEXED", out.values, out.unreadable) !=
             SQLITE_DONE) {
    out.stoppedBy = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return out;
}

// A name beside the file that no earlier move took: "<path>.corrupt-20261223-100000".
std::string AsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + WallClock::SystemNow().ToString("yyyyMMdd-HHmmss");
  std::error_code ec;
  std::string name = base;
  for (int n = 1; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool CommitPending(Store& s, DbError& err) {
  if (!Exec(s.db, "BEGIN IMMEDIATE", err)) return false;
  bool ok = !s.clearAll || Exec(s.db, "DELETE FROM prefs", err);
  for (auto it = s.pending.begin(); ok && it != s.pending.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_stmt* st = it->second ? s.upsert : s.remove;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it->second) {
      const PlayerPrefs::Value& v = *it->second;
      if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
      } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_int(st, 2, kFloat);
        if (std::isnan(*f))
          sqlite3_bind_null(st, 3);
        else
          sqlite3_bind_double(st, 3, *f);
      } else {
        const std::string& text = std::get<std::string>(v);
        sqlite3_bind_int(st, 2, kString);
        sqlite3_bind_text64(st, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) {
      err = {rc, sqlite3_errmsg(s.db)};
      ok = false;
    }
    sqlite3_reset(st);
  }
  if (ok && Exec(s.db, "COMMIT", err)) return true;
  DbError ignored;
  Exec(s.db, "ROLLBACK", ignored);
  return false;
}

template <class T>
T GetAs(const std::string& key, T fallback) {
  const auto& values = S().values;
  const auto it = values.find(key);
  if (it == values.end()) return fallback;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : fallback;
}

void Put(const std::string& key, PlayerPrefs::Value v) {
  Store& s = S();
  s.values[key] = v;
  s.pending[key] = std::move(v);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& filePath) {
  Store& s = S();
  if (s.db) Close();
  s.Reset();
  s.path = filePath;

  std::error_code ec;
  const fs::path parent = fs::path(filePath).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    Debug::LogError("PlayerPrefs: cannot create folder " + parent.string() + " (" + ec.message() +
                    "); the store keeps values in memory only");
    return false;
  }

  // A file cut to nothing reads as a new, empty store: say so, its values are gone.
  const bool wasEmptyFile = fs::exists(filePath, ec) && fs::is_regular_file(filePath, ec) &&
                            fs::file_size(filePath, ec) == 0 && !ec;
  DbError err;
  if (OpenAndLoad(s, filePath, err)) {
    if (wasEmptyFile && s.values.empty())
      Debug::LogWarning("PlayerPrefs: " + filePath +
                        " was an empty file (0 bytes); starting with an empty store");
    return true;
  }
  if (err.code == SQLITE_BUSY || err.code == SQLITE_LOCKED || err.code == SQLITE_NOMEM) {
    // The file may be sound, only in use: leave it where it is.
    Debug::LogError("PlayerPrefs: " + filePath + " is in use (" + err.message +
                    "); the store keeps values in memory only");
    return false;
  }

  std::string movedTo;
  if (fs::exists(filePath, ec)) {
    const std::string aside = AsideName(filePath);
    fs::rename(filePath, aside, ec);
    if (!ec) {
      movedTo = aside;
      // A journal beside a bad file belongs to it, not to the fresh store.
      std::error_code ignored;
      if (fs::exists(filePath + "-wal", ignored)) fs::rename(filePath + "-wal", aside + "-wal", ignored);
      fs::remove(filePath + "-shm", ignored);
      fs::remove(filePath + "-journal", ignored);
    }
  }
  if (movedTo.empty()) {
    Debug::LogError("PlayerPrefs: " + filePath + " cannot be used (" + err.message +
                    "); the store keeps values in memory only");
    return false;
  }
  DbError second;
  if (!OpenAndLoad(s, filePath, second)) {
    Debug::LogError("PlayerPrefs: " + filePath + " was unreadable (" + err.message + ") and moved to " +
                    movedTo + "; a new file cannot be made either (" + second.message +
                    "), keeping values in memory only");
    return false;
  }
  // Copy what still reads cleanly into the new file, and say what was lost.
  Salvage kept = SalvageRows(movedTo);
  if (kept.values.empty()) {
    Debug::LogError("PlayerPrefs: " + filePath + " was unreadable (" + err.message + "); moved to " +
                    movedTo + ", starting with an empty store");
    return false;
  }
  for (auto& [key, value] : kept.values) {
    s.values[key] = value;
    s.pending[key] = std::move(value);
  }
  const size_t count = s.values.size();
  Save();
  std::string lost;
  if (kept.unreadable) lost += "; " + std::to_string(kept.unreadable) + " unreadable entries were lost";
  if (!kept.stoppedBy.empty()) lost += "; the rest of the file could not be read (" + kept.stoppedBy + ")";
  if (lost.empty()) lost = "; nothing was lost";
  Debug::LogError("PlayerPrefs: " + filePath + " was damaged (" + err.message + "); moved to " + movedTo +
                  "; kept the " + std::to_string(count) + " values that still read cleanly" + lost);
  return true;
}

void PlayerPrefs::Close() {
  Store& s = S();
  Save();
  s.CloseDb();
  s.Reset();
  s.path.clear();
}

const std::string& PlayerPrefs::path() { return S().path; }
bool PlayerPrefs::IsOpen() { return S().db != nullptr; }
bool PlayerPrefs::HasUnsavedChanges() { return S().clearAll || !S().pending.empty(); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return GetAs<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return S().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = S();
  if (s.values.erase(key) == 0 && !s.pending.count(key)) return;
  s.pending[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
  Store& s = S();
  s.values.clear();
  s.pending.clear();
  s.clearAll = true;
}

void PlayerPrefs::Save() {
  Store& s = S();
  if (!HasUnsavedChanges()) return;
  if (!s.db) {
    s.pending.clear();
    s.clearAll = false;
    return;
  }
  DbError err;
  if (!CommitPending(s, err)) {
    // Everything stays pending, so the next Save() tries again; memory keeps the values.
    Debug::LogError("PlayerPrefs: saving to " + s.path + " failed (" + err.message +
                    "); will retry on next save");
    return;
  }
  s.pending.clear();
  s.clearAll = false;
}

std::optional<PlayerPrefs::Value> PlayerPrefs::Get(const std::string& key) {
  const auto& values = S().values;
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> PlayerPrefs::Keys() {
  std::vector<std::string> keys;
  keys.reserve(S().values.size());
  for (const auto& [key, value] : S().values) keys.push_back(key);
  return keys;
}

}  // namespace engine
