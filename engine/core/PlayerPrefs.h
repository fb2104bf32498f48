#pragma once
// The key-value store: integer, float and string values kept in SQLite in the user's data
// folder. Writes stay in memory until Save(), which commits them in one transaction; a
// crash loses at most what was written since the last save, never a saved value. A
// corrupt or unreadable file is moved aside; every value that still reads cleanly in it is
// copied into the new file, and a log line says what was kept and what was lost.
// Without Open() the store lives in memory only (tests).
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlayerPrefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens (creating) the store file; loads every saved value. False when it had to start
  // empty because the file could not be used at all (nothing in it could be read).
  static bool Open(const std::string& filePath);
  // Saves pending writes and closes the file; the store is empty afterwards.
  static void Close();
  static const std::string& path();
  // Whether a file backs the store (false: memory only).
  static bool IsOpen();
  // Writes or deletes not yet committed by Save().
  static bool HasUnsavedChanges();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // For tools: the raw value of a key and every key in order.
  static std::optional<Value> Get(const std::string& key);
  static std::vector<std::string> Keys();
};

}  // namespace engine
