/*
 * Forwards the calls of a run to the one GameSession made in the constructor, while the static
 * functions go straight to the game's services and need no session. Prepare must have returned 0
 * before Boot or any frame call, since it creates the world they dereference.
 */
#include "game/front/GameFront.h"

#include "game/data/ContentCheck.h"
#include "game/data/ContentTables.h"
#include "game/front/GameSession.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/sound/AudioContainer.h"

namespace game {

GameFront::GameFront(const FrontOptions& opts, SessionKind kind, FrontPlatform platform)
    : session_(std::make_unique<GameSession>(opts, kind, std::move(platform))) {}

// Defaulted here, where GameSession is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
GameFront::~GameFront() = default;

int GameFront::Prepare() {
    return session_->Prepare();
}

const std::string& GameFront::startupProblem() const {
    return session_->startupProblem();
}

void GameFront::Boot() {
    session_->Boot();
}

bool GameFront::BeforeFrame() {
    return session_->BeforeFrame();
}

bool GameFront::AfterFrame() {
    return session_->AfterFrame();
}

// Belongs before Close: a campaign's summary reads the profile instance, which Close resets.
int GameFront::Finish(int framesRun) {
    return session_->Finish(framesRun);
}

// A second call returns at once, so the destructor may follow an explicit Close.
void GameFront::Close() {
    session_->Close();
}

engine::World& GameFront::world() {
    return session_->world();
}

bool GameFront::RaceInView() const {
    return session_->RaceInView();
}

bool GameFront::Racing() const {
    return session_->Racing();
}

bool GameFront::MenuReady() const {
    return session_->MenuReady();
}

void GameFront::Quit() {
    PlatformSetting::ExitGame();
}

void GameFront::DescribeDevice(const DeviceInfo& info) {
    QualitySetting::SetDeviceInfo(info);
}

bool GameFront::IsOpenGLES3Class(std::string_view versionText) {
    return QualitySetting::IsOpenGLES3Class(versionText);
}

bool GameFront::LowQuality() {
    return QualitySetting::deviceQualityLevel == DeviceQualityLevel::Low;
}

// Only the parse's success matters here, so no level is asked for.
bool GameFront::IsQualityName(const std::string& name) {
    return QualitySetting::ParseLevel(name, nullptr);
}

// Both calls get the same loaded tables, so the summary describes exactly what was checked.
ContentFindings GameFront::CheckContent() {
    const ContentTables tables = ContentTables::LoadShipped();
    ContentFindings report;
    report.problems = ContentCheck::Run(tables);
    report.summary = ContentCheck::Summary(tables);
    return report;
}

std::shared_ptr<const engine::AudioBank> GameFront::SoundBank() {
    return AudioContainer::Bank();
}

}  // namespace game
