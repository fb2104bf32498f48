#pragma once
// Where the game keeps the user's files (the prefs store): $XDG_DATA_HOME/knifecourse, or
// ~/.local/share/knifecourse, unless overridden (the runner's --data-dir, tests).
#include <string>

namespace engine {

class DataFolder {
 public:
  // The folder in use; not created here (PlayerPrefs::Open creates missing folders).
  static std::string Path();
  // The folder from the environment, ignoring any override. A relative XDG_DATA_HOME is
  // ignored, as the XDG rules ask.
  static std::string Default();
  static void SetOverride(const std::string& folder);
  static void ClearOverride();
  static bool HasOverride() { return !override_.empty(); }
  // Path() + "/prefs.db".
  static std::string PrefsPath();

 private:
  static inline std::string override_;
};

}  // namespace engine
