#pragma once

namespace app {

class GameHost;
struct Recording;

// Parses the command line and runs the window or the headless runner; the exit status.
int Main(int argc, char** argv);
// A run on virtual time (script, built-in player, or `replay` when given), with the null
// renderer or, with --window, the real one; the exit status.
int RunVirtual(GameHost& host, const Recording* replay);

}  // namespace app
