#include "game/front/GameSession.h"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/AudioObject.h"
#include "engine/DataLock.h"
#include "engine/Files.h"
#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Notices.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/SpawnPool.h"
#include "engine/StopSignals.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "game/ProcessState.h"
#include "game/data/GameLevelData.h"
#include "game/data/ModelData.h"
#include "game/flow/Autopilot.h"
#include "game/flow/LoadingPage.h"
#include "game/front/BoxPilot.h"
#include "game/front/CampaignPilot.h"
#include "game/front/NoticeBox.h"
#include "game/front/ScriptPlayer.h"
#include "game/front/TempProfile.h"
#include "game/menu/UISceneBuilder.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/tutorial/TutorialBoxes.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// Game seconds a headless game may take before it is given up (each race, in a soak).
constexpr double kDefaultMaxSeconds = 3600.0;
// The pools a race fills; their sizes are watched in a soak.
constexpr const char* kPools[] = {"CharactersPool",    "ItemPool",      "DropItemPool", "CarParticlePool",
                                  "SceneParticlePool", "UIModulesPool", "UIItemsPool"};
// The share of soak races that are endless runs (one in this many).
constexpr int kSoakEndlessEvery = 8;

// Hands the host's queued messages to their nodes once per frame, after every Update.
class HostMessagePump : public engine::Component {
  public:
    void LateUpdate() override { engine::HostBridge::DeliverQueued(*world()); }
};

// printf's formatting into a string.
__attribute__((format(printf, 1, 2))) std::string Printed(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Resident memory of this process in kB (0 when the system does not say).
long ResidentKb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Components under `n`, but for the sounds playing at that moment (each one an AudioObject on
// the persistent sound container until its clip ends): they come and go with the sounds, and a
// soak that happens to catch one more playing would look as if something had been kept.
void CountComponents(const engine::Node* n, int& count) {
    for (const auto& c : n->components())
        if (!dynamic_cast<const engine::AudioObject*>(c.get())) ++count;
    for (int i = 0; i < n->childCount(); ++i) CountComponents(n->GetChild(i), count);
}

}  // namespace

GameSession::GameSession(const FrontOptions& opts, SessionKind kind, FrontPlatform platform)
    : opts_(opts), kind_(kind), platform_(std::move(platform)) {
    // The game opens on the main menu; a race of its own is started only when one is asked for
    // (or timed, by the frame bench). A campaign starts its races through the menus.
    game_ = kind == SessionKind::Bench || opts.raceLevel > 0 || opts.raceNext || opts.endless ||
            opts.soakRaces > 0;
}

GameSession::~GameSession() {
    Close();
}

bool GameSession::PlaysTutorial() const {
    if (opts_.tutorial) return true;
    return !game_ && kind_ != SessionKind::Screenshot && kind_ != SessionKind::Bench;
}

void GameSession::Close() {
    if (closed_) return;
    closed_ = true;
    // The world goes first: its objects write the profile into the data directory as they go.
    notice_ = nullptr;
    script_.reset();
    world_.reset();
    engine::Http::Shutdown();
    engine::AudioBackend::Shutdown();
    game::PlayerData::ResetInstance();
    // Nothing writes into the folder any more.
    engine::DataLock::Release();
    temp_.reset();
    engine::Files::SetDurable(true);
    game::TutorialBoxes::UnregisterTemplates();
    game::ResetProcessState();
}

void GameSession::Problem(const std::string& text) const {
    if (platform_.problem) platform_.problem(text);
}

void GameSession::Line(const std::string& text) const {
    if (platform_.line) platform_.line(text);
}

double GameSession::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

bool GameSession::UsesTempProfile() const {
    // Only the player's own window plays on the player's own profile.
    return opts_.dataDir.empty() && kind_ != SessionKind::Window;
}

int GameSession::Prepare() {
    wallStart_ = std::chrono::steady_clock::now();
    game::ResetProcessState();
    engine::Application::isEditor = opts_.dev;
    // The headless game draws nothing, so the looks only pictures need are left out.
    engine::Application::drawsFrames = kind_ != SessionKind::Headless;
    engine::Log::SetConsole(opts_.dev);
    // Stopping signals let the run clean up (a temporary profile folder included). The player's
    // window leaves SDL's own handlers, which turn them into the window's quit (the profile is
    // saved on the way out).
    if (kind_ == SessionKind::Headless || kind_ == SessionKind::Screenshot) engine::StopSignals::Install();
    if (!opts_.dataDir.empty()) {
        engine::Files::SetDataDirectory(opts_.dataDir);
    } else if (UsesTempProfile()) {
        // A test, picture or benchmark run never touches the player's own profile.
        temp_ = std::make_unique<TempProfile>();
        if (temp_->path().empty()) {
            Problem("no temporary profile directory could be made; use --data-dir DIR");
            return 1;
        }
        engine::Files::SetDataDirectory(temp_->path());
        // The profile goes with the run: nothing written there needs to survive a power cut.
        engine::Files::SetDurable(false);
        engine::Log::Info(std::string(kind_ == SessionKind::Headless ? "headless" : "throw-away") +
                          " profile: " + temp_->path() + " (removed at the end)");
    }
    if (!TakeDataDirectory()) return 1;
    seed_ = opts_.seedSet ? opts_.seed : static_cast<uint32_t>(std::time(nullptr));
    engine::Random::InitState(seed_);
    // The wall clock (strength, sign-in days): the moment given, run on by the game's clock.
    if (opts_.nowSet) {
        engine::WallClock::Set(static_cast<double>(opts_.now));
    } else if (opts_.campaignRaces > 0) {
        // A campaign waits for strength on the simulated clock: its wall clock starts now and
        // runs on with the game's, not with the machine's.
        engine::WallClock::Set(engine::WallClock::NowSeconds());
    }
    soakRandom_.seed(seed_);
    if (!opts_.quality.empty()) {
        game::DeviceQualityLevel level = game::DeviceQualityLevel::High;
        game::QualitySetting::ParseLevel(opts_.quality, &level);
        game::QualitySetting::SetOverride(level);
    }

    std::string error;
    if (!ValidateChoice(error)) {
        Problem(error);
        return 2;
    }
    if (!opts_.scriptFile.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(opts_.scriptFile, ec)) {
            Problem("--script '" + opts_.scriptFile + "' is a directory, not a script file");
            return 2;
        }
        std::optional<std::string> text = engine::Files::ReadText(opts_.scriptFile);
        if (!text) {
            Problem("cannot read the script '" + opts_.scriptFile + "'");
            return 2;
        }
        std::vector<ScriptLine> lines;
        if (!ParseScript(*text, lines, error)) {
            Problem(opts_.scriptFile + ": " + error);
            return 2;
        }
        script_ = std::make_unique<ScriptPlayer>(std::move(lines));
    } else if (opts_.campaignRaces > 0) {
        campaign_ = std::make_unique<CampaignPilot>();
        pilot_ = std::make_unique<BoxPilot>();
        pilot_->pressesGuide = false;
    } else if (game_ && (kind_ == SessionKind::Headless || kind_ == SessionKind::Bench || opts_.autopilot)) {
        // Nobody is at the keyboard: the end boxes are pressed through. A player in the window
        // presses them; with the autopilot the window runs a hands-off race.
        pilot_ = std::make_unique<BoxPilot>();
    }

    if ((kind_ == SessionKind::Window || kind_ == SessionKind::Bench) && platform_.openSoundDevice) {
        platform_.openSoundDevice();
    } else {
        // No sound device: the null back-end keeps the same bookkeeping on the game clock.
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
    }
    world_ = std::make_unique<engine::World>();
    if (!opts_.leaderboardUrl.empty()) engine::Http::SetLeaderboardUrl(opts_.leaderboardUrl);
    engine::Node* hostMessages = world_->CreateNode("HostMessages");
    hostMessages->DontDestroyOnLoad();
    hostMessages->AddComponent<HostMessagePump>();
    // The build configuration hears the host's messages; it is made here so that the messages of
    // the command line have their receiver from the first frame.
    game::PlatformSetting::Instance();
    for (const auto& [method, argument] : opts_.hostMessages)
        engine::HostBridge::QueueMessage(game::PlatformSetting::kNodeName, method, argument);

    game::UISceneBuilder::RegisterScenes(*world_);
    // The tutorial plays on the menu path (the window, a campaign, a menu script); a race started
    // from the command line plays as a returning player unless --tutorial asks for it.
    if (PlaysTutorial()) {
        game::TutorialBoxes::RegisterTemplates();
    } else {
        game::TutorialBoxes::UnregisterTemplates();
    }
    world_->scenes().AddSceneLoaded([this](const std::string& name) { OnSceneLoaded(name); });
    return 0;
}

bool GameSession::TakeDataDirectory() {
    const std::string dir = engine::Files::DataDirectory();
    std::string why;
    if (!engine::Files::CheckDataDirectory(&why)) {
        startupProblem_ = "cannot use the data folder " + dir + ": " + why;
    } else {
        switch (engine::DataLock::Acquire(dir, &why)) {
            case engine::DataLock::Outcome::Held:
                break;
            case engine::DataLock::Outcome::Busy:
                startupProblem_ = "the game is already running with the profile in " + dir +
                                  "; close that game first (this one leaves the profile alone)";
                break;
            case engine::DataLock::Outcome::Failed:
                startupProblem_ = "cannot lock the data folder " + dir + ": " + why;
                break;
        }
    }
    if (!startupProblem_.empty()) {
        Problem(startupProblem_);
        return false;
    }
    // Only now is this process the folder's sole writer: what a write killed half-way left goes,
    // and the settings are those of this folder.
    engine::Files::RemoveStaleTemporaries(dir);
    engine::Settings::Reload();
    return true;
}

void GameSession::Boot() {
    // The game starts in the menu scene, as on the device.
    world_->scenes().LoadSceneNow(game::SceneTypeName(game::SceneType::UIScene));
}

bool GameSession::ValidateChoice(std::string& error) const {
    if (opts_.raceLevel > 0 && !game::GameLevelData::Instance().HasRow(std::to_string(opts_.raceLevel))) {
        error = "--race " + std::to_string(opts_.raceLevel) + ": there is no such level (levels 1 to " +
                std::to_string(game::GlobalConst::MaxLevel()) + ")";
        return false;
    }
    if (opts_.hero != 0 && !game::ModelData::Instance().HasRow(std::to_string(opts_.hero))) {
        error = "--hero " + std::to_string(opts_.hero) +
                ": there is no such hero model (type x 100 + level, e.g. 101 or 305)";
        return false;
    }
    if ((opts_.soakRaces > 0 || kind_ != SessionKind::Headless) && game::GlobalConst::MaxLevel() < 1) {
        error = "the level table is empty; there is no race to run";
        return false;
    }
    return true;
}

bool GameSession::MenuReady() const {
    const game::LoadingPage* loading = game::LoadingPage::Instance;
    return game::UIManager::Instance && loading && loading->CompletedRuns() > 0 && !loading->IsShowing() &&
           game::GlobalConst::SceneName == game::SceneType::UIScene;
}

bool GameSession::RaceInView() const {
    const game::LoadingPage* loading = game::LoadingPage::Instance;
    return raceSceneLoaded_ && game::GlobalConst::SceneName == game::SceneType::GameScene &&
           !(loading && loading->IsShowing());
}

bool GameSession::Racing() const {
    const game::GameData* race = game::GameData::Instance;
    return RaceInView() && race && !race->IsPause() && !race->IsWin;
}

RaceRequest GameSession::FirstRace() {
    if (opts_.soakRaces > 0) return NextSoakRace();
    RaceRequest first;
    first.endless = opts_.endless;
    first.level = opts_.raceLevel;
    first.hero = opts_.hero;
    first.seed = seed_;
    if (!first.endless && first.level <= 0) {
        // The level the level box opens on: the highest one the profile has unlocked.
        const int unlocked = game::PlayerData::Instance().GetCurrentChallengeLevel();
        first.level = std::clamp(unlocked, 1, std::max(1, game::GlobalConst::MaxLevel()));
        engine::Log::Info("race: level " + std::to_string(first.level) +
                          ", the highest the profile has unlocked");
    }
    return first;
}

void GameSession::RequestRace(const RaceRequest& request) {
    game::LoadingPage* loading = game::LoadingPage::Instance;
    if (!loading) return;
    // What the level box stores before it loads the race.
    game::PlayerData& profile = game::PlayerData::Instance();
    profile.SetGameMode(request.endless ? game::PlayerData::GameMode::WuJin
                                        : game::PlayerData::GameMode::Level);
    if (!request.endless) profile.SetSelectedLevel(request.level);
    if (request.hero != 0) profile.SetSelectedModel(request.hero);
    if (opts_.soakRaces > 0) engine::Random::InitState(request.seed);
    watcher_.SetRequest(request);
    game::GlobalConst::SceneName = game::SceneType::GameScene;
    loading->LoadScene();
    raceRequested_ = true;
    raceStartedAt_ = engine::Time::time;
}

RaceRequest GameSession::NextSoakRace() {
    RaceRequest r;
    const int levels = std::max(1, game::GlobalConst::MaxLevel());
    r.endless = std::uniform_int_distribution<int>(1, kSoakEndlessEvery)(soakRandom_) == 1;
    r.level = std::uniform_int_distribution<int>(1, levels)(soakRandom_);
    const game::ModelData& models = game::ModelData::Instance();
    for (int tries = 0; tries < 20 && r.hero == 0; ++tries) {
        const int type = std::uniform_int_distribution<int>(1, 5)(soakRandom_);
        const int level = std::uniform_int_distribution<int>(1, 5)(soakRandom_);
        const int id = game::IDTool::MakeModelId(type, level);
        if (models.HasRow(std::to_string(id))) r.hero = id;
    }
    r.seed = static_cast<uint32_t>(soakRandom_());
    return r;
}

void GameSession::OnSceneLoaded(const std::string& name) {
    raceSceneLoaded_ = name == game::SceneTypeName(game::SceneType::GameScene);
    if (!raceSceneLoaded_) return;
    watcher_.NewRaceScene();
    {
        // The race the scene holds is the one the profile names: the command line's first race
        // set it there, and a race chosen through the menus afterwards (a campaign, a script
        // going from an endless run to a level) did too, so the result line reports that one.
        game::PlayerData& profile = game::PlayerData::Instance();
        RaceRequest request = watcher_.request();
        request.endless = profile.IsWuJinGameMode();
        request.level = request.endless ? 0 : profile.GetSelectedLevel();
        request.hero = profile.GetSelectedModel();
        if (campaign_) request.seed = seed_;
        watcher_.SetRequest(request);
    }
    if (opts_.autopilot || opts_.soakRaces > 0 || campaign_ || kind_ == SessionKind::Bench) {
        auto* pilot = world_->CreateNode("Autopilot")->AddComponent<game::Autopilot>();
        if (opts_.casual) pilot->SetCasual();
    }
    if (opts_.soakRaces > 0) {
        soakRecords_.push_back(SoakRecord{false, PersistentComponents(), PoolInstances(), 0, ResidentKb()});
    }
}

int GameSession::PersistentComponents() const {
    int count = 0;
    for (const auto& root : world_->roots())
        if (root->persistent() && !root->IsDestroyed()) CountComponents(root.get(), count);
    return count;
}

bool GameSession::PersistentFlat() const {
    // What outlives the race scenes may grow while the first races meet things for the first
    // time, but never after that.
    const size_t half = soakRecords_.size() / 2;
    int first = 0, second = 0;
    for (size_t i = 0; i < soakRecords_.size(); ++i)
        (i < half ? first : second) =
            std::max(i < half ? first : second, soakRecords_[i].persistentComponents);
    return half == 0 || second <= first;
}

bool GameSession::PoolsFlat() const {
    // Every race scene starts with the pools as the first one found them: nothing the races
    // spawned is kept from one race to the next.
    for (const SoakRecord& r : soakRecords_)
        if (r.poolsAtStart != soakRecords_.front().poolsAtStart) return false;
    return true;
}

int GameSession::PoolInstances() const {
    int count = 0;
    for (const char* name : kPools)
        if (const engine::SpawnPool* pool = world_->pools().Find(name))
            count += pool->SpawnedCount() + pool->IdleCount();
    return count;
}

void GameSession::ReportResult() {
    ++results_;
    // The score screen has credited the race: it is stored before it is reported.
    const bool saved = game::PlayerData::Instance().SaveData();
    if (!saved) ++unsaved_;
    std::string line = watcher_.ResultLine(engine::Time::time, WallSeconds(), saved);
    if (campaign_) {
        // What the player holds after the race: the campaign's economy at a glance.
        game::PlayerData& profile = game::PlayerData::Instance();
        line.pop_back();
        line += ",\"strength\":" + std::to_string(profile.GetItemNum(game::PlayerData::ItemType::Strength)) +
                ",\"coins_total\":" + std::to_string(profile.GetItemNum(game::PlayerData::ItemType::Coin)) +
                ",\"jewels_total\":" + std::to_string(profile.GetItemNum(game::PlayerData::ItemType::Jewel)) +
                "}";
        campaign_->RaceReported(watcher_.figures().won, watcher_.figures().level);
        campaignCoins_ += watcher_.figures().coins;
        lastResultAt_ = engine::Time::time;
    }
    if (platform_.result) platform_.result(line);
    if (opts_.soakRaces > 0 && !soakRecords_.empty()) {
        soakRecords_.back().won = watcher_.figures().won;
        soakRecords_.back().poolInstances = PoolInstances();
    }
}

std::string GameSession::SoakSummary(bool ok) const {
    int won = 0, compMin = 1 << 30, compMax = 0, poolFirst = 0, poolSecond = 0, startMin = 1 << 30,
        startMax = 0;
    long rssFirst = 0, rssSecond = 0;
    const size_t half = soakRecords_.size() / 2;
    for (size_t i = 0; i < soakRecords_.size(); ++i) {
        const SoakRecord& r = soakRecords_[i];
        won += r.won ? 1 : 0;
        compMin = std::min(compMin, r.persistentComponents);
        compMax = std::max(compMax, r.persistentComponents);
        startMin = std::min(startMin, r.poolsAtStart);
        startMax = std::max(startMax, r.poolsAtStart);
        (i < half ? poolFirst : poolSecond) = std::max(i < half ? poolFirst : poolSecond, r.poolInstances);
        (i < half ? rssFirst : rssSecond) = std::max(i < half ? rssFirst : rssSecond, r.rssKb);
    }
    if (soakRecords_.empty()) compMin = startMin = 0;
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"soak\":%d,\"races\":%d,\"won\":%d,\"persistent_components\":[%d,%d],"
                  "\"pools_at_race_start\":[%d,%d],\"pool_instances_max\":[%d,%d],"
                  "\"rss_mb_max\":[%.1f,%.1f],\"unsaved\":%d,\"ok\":%s,"
                  "\"sim_seconds\":%.2f,\"wall_seconds\":%.3f}",
                  opts_.soakRaces, soakDone_, won, compMin, compMax, startMin, startMax, poolFirst,
                  poolSecond, static_cast<double>(rssFirst) / 1024.0, static_cast<double>(rssSecond) / 1024.0,
                  unsaved_, ok ? "true" : "false", static_cast<double>(engine::Time::time), WallSeconds());
    return text;
}

std::string GameSession::CampaignSummary() const {
    game::PlayerData& profile = game::PlayerData::Instance();
    std::string s = "{\"campaign\":" + std::to_string(opts_.campaignRaces) + "," + campaign_->SummaryFields();
    s += ",\"coins_earned\":" + std::to_string(campaignCoins_);
    s += ",\"level\":" + std::to_string(profile.GetCurrentChallengeLevel());
    char tail[96];
    std::snprintf(tail, sizeof tail, ",\"sim_seconds\":%.2f,\"wall_seconds\":%.2f}",
                  static_cast<double>(engine::Time::time), WallSeconds());
    return s + tail;
}

bool GameSession::BeforeFrame() {
    if (rc_ != 0) return false;
    if (const int signal = engine::StopSignals::Received()) {
        engine::Log::Info("stopping on signal " + std::to_string(signal));
        return false;
    }
    const double now = engine::Time::time;
    if (script_) {
        ScriptWorldView view;
        view.results = results_;
        if (!script_->Feed(*world_, now, view)) {
            Problem(script_->error());
            rc_ = 1;
            return false;
        }
        if (script_->QuitRequested()) return false;
        // A script that ends waiting for a result has seen it printed: the run is over.
        if (kind_ == SessionKind::Headless && opts_.soakRaces == 0 && script_->Done() &&
            script_->EndsWaitingForResult())
            return false;
    }
    if (pilot_) pilot_->Feed(*world_, now);
    if (campaign_ && !campaign_->Feed(*world_, now)) {
        Problem(campaign_->error());
        rc_ = 1;
        return false;
    }
    return true;
}

bool GameSession::AfterFrame() {
    watcher_.Observe(*world_);
    // The player hears about what went wrong with their data.
    if (!notice_ && kind_ != SessionKind::Headless && engine::Notices::Unshown() > 0)
        notice_ = NoticeBox::Create(*world_);
    const bool inView = RaceInView();
    if (inView && !raceInView_) {
        // Pictures of a race are planned by this frame number.
        char text[96];
        std::snprintf(text, sizeof text, "race in view at frame %d (%.2f s)", engine::Time::frameCount,
                      static_cast<double>(engine::Time::time));
        engine::Log::Info(text);
    }
    raceInView_ = inView;
    if (!menuSeen_ && MenuReady()) {
        menuSeen_ = true;
        char text[96];
        std::snprintf(text, sizeof text, "main menu interactive at frame %d (%.2f s)",
                      engine::Time::frameCount, static_cast<double>(engine::Time::time));
        engine::Log::Info(text);
    }
    if (game_ && !raceRequested_ && MenuReady()) RequestRace(FirstRace());
    if (watcher_.TakeResult()) {
        ReportResult();
        if (campaign_) {
            if (results_ >= opts_.campaignRaces) return false;
        } else if (opts_.soakRaces > 0) {
            ++soakDone_;
            if (soakDone_ >= opts_.soakRaces) return false;
            RequestRace(NextSoakRace());
        } else if (kind_ == SessionKind::Headless && (!script_ || script_->Done())) {
            // Headless runs end with their result; on screen the score screen's buttons lead on.
            return false;
        }
    }
    // A script that drives the menus alone ends the headless run when its last line has run.
    if (kind_ == SessionKind::Headless && !game_ && !campaign_ && script_ && script_->Done()) return false;
    return !OverBudget();
}

bool GameSession::OverBudget() {
    // A headless run of frames only (no race) ends with its frames; it stops sooner only when
    // --max-seconds asks. A window without a race of its own is the player's and has no limit.
    if (!game_ && (kind_ != SessionKind::Headless || opts_.maxSeconds <= 0.0)) return false;
    double maxSeconds = opts_.maxSeconds;
    if (maxSeconds <= 0.0) {
        // A player may take as long as they like; only unattended runs have a default limit.
        if (kind_ != SessionKind::Headless) return false;
        maxSeconds = kDefaultMaxSeconds;
    }
    // A soak's budget is per race, a campaign's from one result to the next.
    const double budgetFrom = opts_.soakRaces > 0 ? raceStartedAt_ : campaign_ ? lastResultAt_ : 0.0;
    if (engine::Time::time - budgetFrom <= maxSeconds) return false;
    if (!game_ && !campaign_) {
        Problem(Printed("stopped after %.0f seconds of game time (--max-seconds)", maxSeconds));
        rc_ = 1;
        return true;
    }
    std::string what =
        script_ && !script_->Pending().empty() ? " (the script is at " + script_->Pending() + ")" : "";
    Problem(Printed("no result after %.0f seconds of game time", maxSeconds) + what);
    rc_ = 1;
    return true;
}

int GameSession::Finish(int framesRun) {
    if (kind_ != SessionKind::Headless) return rc_;
    if (campaign_) {
        Line(CampaignSummary());
        return rc_ == 0 && results_ >= opts_.campaignRaces ? 0 : 1;
    }
    if (!game_) {
        Line(Printed("{\"frames\":%d,\"time\":%.3f}", framesRun, static_cast<double>(engine::Time::time)));
        return rc_;
    }
    if (opts_.soakRaces > 0) {
        bool ok =
            rc_ == 0 && soakDone_ == opts_.soakRaces && PersistentFlat() && PoolsFlat() && unsaved_ == 0;
        Line(SoakSummary(ok));
        return ok ? 0 : 1;
    }
    if (results_ == 0 && rc_ == 0) {
        // Stopped by --frames (or a quit line) before the score screen.
        Line(Printed("{\"frames\":%d,\"time\":%.3f,\"result\":null}", framesRun,
                     static_cast<double>(engine::Time::time)));
    }
    if (script_ && !script_->Done() && !script_->QuitRequested() && rc_ == 0 && opts_.frames < 0) {
        Problem("the run ended with the script at " + script_->Pending());
        return 1;
    }
    return rc_;
}

}  // namespace game
