/*
 * Keeps one game alive for the length of its run and passes on its exit code.
 */
#include "app/HeadlessApp.h"

#include "app/HeadlessGame.h"

namespace app {

int RunHeadless(const Options& opts) {
    HeadlessGame game(opts);
    return game.Run();
}

}  // namespace app
