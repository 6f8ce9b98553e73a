#include "app/HeadlessApp.h"

#include <cstdio>

#include "app/HeadlessGame.h"

namespace app {

int RunHeadless(const Options& opts) {
    if (!opts.headless) {
        std::fprintf(stderr,
                     "mecharally: this build has no window yet; run it with --headless "
                     "(for example: mecharally --headless --race 1 --autopilot)\n");
        return 2;
    }
    HeadlessGame game(opts);
    return game.Run();
}

}  // namespace app
