// mecharally: the game's command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"

int main(int argc, char** argv) {
    app::Options opts;
    std::string error;
    if (!app::ParseCommandLine(argc, argv, opts, error)) {
        std::fprintf(stderr, "mecharally: %s\n", error.c_str());
        std::fprintf(stderr, "Try 'mecharally --help'.\n");
        return 2;
    }
    if (opts.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("mecharally %s\n", MR_VERSION);
        return 0;
    }
    return app::RunHeadless(opts);
}
