#include "engine/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) {
    gReceived = signal;
}

}  // namespace

void StopSignals::Install() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        // The handler is used once: the next signal of the kind takes its default course.
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

int StopSignals::Received() {
    return static_cast<int>(gReceived);
}

void StopSignals::ReRaise() {
    const int signal = Received();
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void StopSignals::Clear() {
    gReceived = 0;
}

}  // namespace engine
