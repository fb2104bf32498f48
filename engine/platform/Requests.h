#pragma once
// Requests that leave the game: opening a web page, the more-games page, the channel's exit
// dialog and ending the process. Every request is written to a journal (JSON texts such as
// {"request":"openUrl","url":"..."}) that the headless runner and tests read. Headless,
// that is all that happens. In the window a page opens with xdg-open only when the setting
// allows it (off by default), and the front ends answer the exit dialog and the more-games
// page through their handlers. Quit never ends the process: it raises a flag the host
// polls to leave its main loop.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Requests {
 public:
  static void OpenURL(const std::string& url);
  static void OpenMoreGames();
  static void ShowExitDialog();
  static void Quit();

  static bool QuitRequested() { return quit_; }
  static void ClearQuit() { quit_ = false; }

  // Off: requests are only journaled (headless, tests). On: they are acted on (window).
  static bool Acting() { return acting_; }
  static void SetActing(bool on) { acting_ = on; }
  // Whether OpenURL may start the desktop's browser (only http and https addresses).
  static bool AllowOpenUrl() { return allowOpenUrl_; }
  static void SetAllowOpenUrl(bool on) { allowOpenUrl_ = on; }
  // Front-end answers while acting; unset means the request is only journaled.
  static void SetExitDialogHandler(std::function<void()> handler) { exitDialog_ = std::move(handler); }
  static void SetMoreGamesHandler(std::function<void()> handler) { moreGames_ = std::move(handler); }

  static const std::vector<std::string>& Journal() { return journal_; }
  static std::vector<std::string> DrainJournal();
  static constexpr size_t kMaxJournal = 256;

 private:
  static void Record(std::string entry);
  static bool LaunchBrowser(const std::string& url);

  static inline std::vector<std::string> journal_;
  static inline bool quit_ = false;
  static inline bool acting_ = false;
  static inline bool allowOpenUrl_ = false;
  static inline std::function<void()> exitDialog_;
  static inline std::function<void()> moreGames_;
};

}  // namespace engine
