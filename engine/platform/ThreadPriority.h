#pragma once
// Work that can wait (sounds made long before they are played) runs below the game's own
// threads: on a one-core device it would otherwise take half the core from the window's
// opening and the first picture. It still runs whenever the core has time to spare.

namespace engine {

// Lowers the calling thread's priority for the rest of its life; where the system refuses,
// the thread keeps its priority.
void RunBelowGameThreads();

}  // namespace engine
