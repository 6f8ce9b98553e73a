#pragma once
// Process-wide facts and requests the game makes of its host program.

#include <string>

namespace engine {

struct Application {
    // Frames per second the loop aims for; 0 = the platform default (paced by the display).
    static inline int targetFrameRate = 30;
    // Running "in the editor" (`--dev`): the log goes to the console.
    static inline bool isEditor = false;
    // False while nothing is ever drawn (the headless game): looks that only the renderer reads,
    // such as the scenery's meshes, are then left out. Game rules never depend on it.
    static inline bool drawsFrames = true;
    // Set by Quit(); the front end leaves its loop at the end of the frame.
    static inline bool quitRequested = false;
    // True while the window is minimised or the app is in the background.
    static inline bool isPaused = false;
    // True while the picture waits on the clock with nothing on it moving (a loading screen
    // that has finished its progress run): a frame may run long then without delaying anything,
    // and the renderer readies programs it will need soon.
    static inline bool framesToSpare = false;
    // "Linux", later "Android".
    static inline std::string platform = "Linux";

    static void Quit() { quitRequested = true; }
};

}  // namespace engine
