#pragma once
// The window front end: real time, mouse and touch as taps, Escape as the back key.

namespace app {

class GameHost;

// Runs until the window closes; the exit status.
int RunWindow(GameHost& host);

}  // namespace app
