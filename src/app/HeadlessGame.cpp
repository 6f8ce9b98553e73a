#include "app/HeadlessGame.h"

#include "app/ProgramPlatform.h"
#include "engine/Application.h"
#include "engine/GameLoop.h"
#include "engine/Notices.h"
#include "game/front/GameFront.h"

namespace app {

HeadlessGame::HeadlessGame(const Options& opts)
    : opts_(opts),
      session_(std::make_unique<game::GameFront>(opts, game::SessionKind::Headless, ProgramPlatform())) {}

HeadlessGame::~HeadlessGame() = default;

int HeadlessGame::Run() {
    int rc = session_->Prepare();
    if (rc != 0) return rc;
    engine::GameLoop loop(session_->world(), engine::GameLoop::Clock::Simulated);
    loop.SetUncapped(opts_.uncapped);
    if (opts_.fps > 0) loop.SetSimulatedFrameDelta(1.f / static_cast<float>(opts_.fps));
    session_->Boot();
    while (!engine::Application::quitRequested && (opts_.frames < 0 || loop.framesRun() < opts_.frames)) {
        if (!session_->BeforeFrame()) break;
        loop.RunFrame();
        if (!session_->AfterFrame()) break;
    }
    rc = session_->Finish(loop.framesRun());
    // The game's last save happens as the world goes.
    session_->Close();
    // What the run was meant to store was not (the reason is on stderr already).
    if (rc == 0 && engine::Notices::NotStored() > 0) rc = 1;
    return rc;
}

}  // namespace app
