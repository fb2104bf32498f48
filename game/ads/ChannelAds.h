#pragma once
// The game's side of the channel SDK: the calls the ad layer makes, by role, each safe
// when the channel lacks the service. Result callbacks arrive on the main thread.
#include <functional>
#include <map>
#include <string>

struct ChannelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

class ChannelAds {
 public:
  // The channel ad service's result codes.
  enum Result { NotReady = -1, Success = 0, Failed = 1 };

  static bool HasAdService();
  static bool IsReady(const std::string& placement);
  static void Open(const std::string& placement, std::function<void(int result)> onResult);
  static void OpenWithoutCallback(const std::string& placement);
  static bool MayOpenInLevel(const std::string& placement, int levelNumber);
  static void Close(const std::string& placement);
  static void OpenNativeWhenReady(const std::string& placement, ChannelRect rect);
  static void OpenNativeNow(const std::string& placement, ChannelRect rect);

  static std::string ChannelName();
  static std::string CustomSwitch(const std::string& name);

  static bool HasExitDialog();
  static void OpenExitDialog();
  // The channel's more-games page.
  static void OpenMoreGames();
  // Ends the process through the platform (recorded instead in headless runs).
  static void ExitProcess(int status);

  static void Event(const std::string& name);
  static void Event(const std::string& name, const std::map<std::string, std::string>& attributes);
  static void LevelStarted(int level);
  static void LevelFinished(int level);
  static void LevelFailed(int level);
};
