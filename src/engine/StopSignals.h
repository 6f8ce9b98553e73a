#pragma once
// StopSignals: SIGTERM, SIGINT and SIGHUP ask the game to stop at the end of the frame instead of
// killing it where it stands, so that it leaves the way it always does (the profile written, a
// temporary profile folder removed). A second signal of the kind ends the process at once.

namespace engine {

class StopSignals {
  public:
    // Installs the handlers.
    static void Install();
    // The signal that asked the game to stop, or 0.
    static int Received();
    // Ends the process the way the signal would have (after the game has cleaned up), so that
    // whoever sent it sees the process stopped by it. Does nothing when no signal came.
    static void ReRaise();
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace engine
