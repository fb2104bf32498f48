#pragma once

namespace app {
// Parses the command line and runs the window or the headless runner; the exit status.
int Main(int argc, char** argv);
}
