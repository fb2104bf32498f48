#pragma once
// The window front end: real time, mouse and touch as taps, Escape as the back key.

#include <memory>

namespace app {

class GameHost;

// Runs until the window closes; the exit status.
int RunWindow(GameHost& host);

// The real renderer for a run on virtual time (a script or a replay): open the window
// before the host starts, attach once it has; each frame first shows the last picture.
// Mouse and keys are ignored, so only the run's own inputs drive the game.
class ScriptedWindow {
 public:
  // Null (with a line on standard error) when there is no display or no window build.
  // `pace` keeps frames at 60 a second, for a person watching.
  static std::unique_ptr<ScriptedWindow> Open(bool pace);
  ~ScriptedWindow();
  ScriptedWindow(const ScriptedWindow&) = delete;
  ScriptedWindow& operator=(const ScriptedWindow&) = delete;

  // Joins the started host: the renderer, the before-frame hook, the screenshot slot.
  void Attach(GameHost& host);

 private:
  ScriptedWindow();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
