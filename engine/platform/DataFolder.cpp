/*
 * Picks the folder for user files afresh on every call, so a changed override or environment shows
 * at once in Path and PrefsPath.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::string DataFolder::Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/knifecourse";
  std::string home;
  // HOME comes before the password database, so a user can redirect it; a relative value is passed
  // over.
  if (const char* h = std::getenv("HOME"); h && h[0] == '/') {
    home = h;
  } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  // Without any home the working folder is the only place left.
  if (home.empty()) return "knifecourse-data";
  return home + "/.local/share/knifecourse";
}

// An empty override counts as none.
std::string DataFolder::Path() { return override_.empty() ? Default() : override_; }

void DataFolder::SetOverride(const std::string& folder) { override_ = folder; }

void DataFolder::ClearOverride() { override_.clear(); }

std::string DataFolder::PrefsPath() { return Path() + "/prefs.db"; }

}  // namespace engine
