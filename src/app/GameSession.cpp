#include "app/GameSession.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/BoxPilot.h"
#include "app/ScriptPlayer.h"
#include "app/TempProfile.h"
#include "audio/SdlAudioBackend.h"
#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/Files.h"
#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SpawnPool.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "game/ProcessState.h"
#include "game/data/GameLevelData.h"
#include "game/data/ModelData.h"
#include "game/flow/Autopilot.h"
#include "game/flow/LoadingPage.h"
#include "game/menu/UISceneBuilder.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIManager.h"

namespace app {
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

void CountComponents(const engine::Node* n, int& count) {
    count += static_cast<int>(n->components().size());
    for (int i = 0; i < n->childCount(); ++i) CountComponents(n->GetChild(i), count);
}

}  // namespace

GameSession::GameSession(const Options& opts, SessionKind kind) : opts_(opts), kind_(kind) {
    // Every front end but the headless one shows the game, and the game goes on into a race.
    game_ = kind != SessionKind::Headless || opts.raceLevel > 0 || opts.endless || opts.soakRaces > 0;
}

GameSession::~GameSession() {
    // The world goes first: its objects write the profile into the data directory as they go.
    script_.reset();
    world_.reset();
    engine::Http::Shutdown();
    engine::AudioBackend::Shutdown();
    game::PlayerData::ResetInstance();
    temp_.reset();
    engine::Files::SetDurable(true);
    game::ResetProcessState();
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
    engine::Log::SetConsole(opts_.dev);
    if (!opts_.dataDir.empty()) {
        engine::Files::SetDataDirectory(opts_.dataDir);
    } else if (UsesTempProfile()) {
        // A test, picture or benchmark run never touches the player's own profile.
        temp_ = std::make_unique<TempProfile>();
        if (temp_->path().empty()) {
            std::fprintf(stderr,
                         "mecharally: no temporary profile directory could be made; use --data-dir DIR\n");
            return 1;
        }
        engine::Files::SetDataDirectory(temp_->path());
        // The profile goes with the run: nothing written there needs to survive a power cut.
        engine::Files::SetDurable(false);
        engine::Log::Info(std::string(kind_ == SessionKind::Headless ? "headless" : "throw-away") +
                          " profile: " + temp_->path() + " (removed at the end)");
    }
    seed_ = opts_.seedSet ? opts_.seed : static_cast<uint32_t>(std::time(nullptr));
    engine::Random::InitState(seed_);
    soakRandom_.seed(seed_);
    if (!opts_.quality.empty()) {
        game::DeviceQualityLevel level = game::DeviceQualityLevel::High;
        game::QualitySetting::ParseLevel(opts_.quality, &level);
        game::QualitySetting::SetOverride(level);
    }

    std::string error;
    if (!ValidateChoice(error)) {
        std::fprintf(stderr, "mecharally: %s\n", error.c_str());
        return 2;
    }
    if (!opts_.scriptFile.empty()) {
        std::optional<std::string> text = engine::Files::ReadText(opts_.scriptFile);
        if (!text) {
            std::fprintf(stderr, "mecharally: cannot read the script '%s'\n", opts_.scriptFile.c_str());
            return 2;
        }
        std::vector<ScriptLine> lines;
        if (!ParseScript(*text, lines, error)) {
            std::fprintf(stderr, "mecharally: %s: %s\n", opts_.scriptFile.c_str(), error.c_str());
            return 2;
        }
        script_ = std::make_unique<ScriptPlayer>(std::move(lines));
    } else if (game_ && (kind_ == SessionKind::Headless || kind_ == SessionKind::Bench || opts_.autopilot)) {
        // Nobody is at the keyboard: the end boxes are pressed through. A player in the window
        // presses them; with the autopilot the window runs a hands-off race.
        pilot_ = std::make_unique<BoxPilot>();
    }

    if (kind_ == SessionKind::Window || kind_ == SessionKind::Bench) {
        audio::InstallDeviceBackend();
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
    world_->scenes().AddSceneLoaded([this](const std::string& name) { OnSceneLoaded(name); });
    return 0;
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
        const int id = type * 100 + level;
        if (models.HasRow(std::to_string(id))) r.hero = id;
    }
    r.seed = static_cast<uint32_t>(soakRandom_());
    return r;
}

void GameSession::OnSceneLoaded(const std::string& name) {
    raceSceneLoaded_ = name == game::SceneTypeName(game::SceneType::GameScene);
    if (!raceSceneLoaded_) return;
    watcher_.NewRaceScene();
    if (opts_.autopilot || opts_.soakRaces > 0 || kind_ == SessionKind::Bench)
        world_->CreateNode("Autopilot")->AddComponent<game::Autopilot>();
    if (opts_.soakRaces > 0) {
        soakRecords_.push_back(SoakRecord{false, PersistentComponents(), PoolInstances(), 0});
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
    std::printf("%s\n", watcher_.ResultLine(engine::Time::time, WallSeconds()).c_str());
    std::fflush(stdout);
    if (opts_.soakRaces > 0 && !soakRecords_.empty()) {
        soakRecords_.back().won = watcher_.figures().won;
        soakRecords_.back().poolInstances = PoolInstances();
    }
}

std::string GameSession::SoakSummary(bool ok) const {
    int won = 0, compMin = 1 << 30, compMax = 0, poolFirst = 0, poolSecond = 0, startMin = 1 << 30,
        startMax = 0;
    const size_t half = soakRecords_.size() / 2;
    for (size_t i = 0; i < soakRecords_.size(); ++i) {
        const SoakRecord& r = soakRecords_[i];
        won += r.won ? 1 : 0;
        compMin = std::min(compMin, r.persistentComponents);
        compMax = std::max(compMax, r.persistentComponents);
        startMin = std::min(startMin, r.poolsAtStart);
        startMax = std::max(startMax, r.poolsAtStart);
        (i < half ? poolFirst : poolSecond) = std::max(i < half ? poolFirst : poolSecond, r.poolInstances);
    }
    if (soakRecords_.empty()) compMin = startMin = 0;
    char text[512];
    std::snprintf(text, sizeof text,
                  "{\"soak\":%d,\"races\":%d,\"won\":%d,\"persistent_components\":[%d,%d],"
                  "\"pools_at_race_start\":[%d,%d],\"pool_instances_max\":[%d,%d],\"ok\":%s,"
                  "\"sim_seconds\":%.2f,\"wall_seconds\":%.3f}",
                  opts_.soakRaces, soakDone_, won, compMin, compMax, startMin, startMax, poolFirst,
                  poolSecond, ok ? "true" : "false", static_cast<double>(engine::Time::time), WallSeconds());
    return text;
}

bool GameSession::BeforeFrame() {
    if (rc_ != 0) return false;
    const double now = engine::Time::time;
    if (script_) {
        ScriptWorldView view;
        view.results = results_;
        if (!script_->Feed(*world_, now, view)) {
            std::fprintf(stderr, "mecharally: %s\n", script_->error().c_str());
            rc_ = 1;
            return false;
        }
        if (script_->QuitRequested()) return false;
    }
    if (pilot_) pilot_->Feed(*world_, now);
    return true;
}

bool GameSession::AfterFrame() {
    watcher_.Observe(*world_);
    const bool inView = RaceInView();
    if (inView && !raceInView_) {
        // Pictures of a race are planned by this frame number.
        char text[96];
        std::snprintf(text, sizeof text, "race in view at frame %d (%.2f s)", engine::Time::frameCount,
                      static_cast<double>(engine::Time::time));
        engine::Log::Info(text);
    }
    raceInView_ = inView;
    if (game_ && !raceRequested_ && MenuReady()) RequestRace(FirstRace());
    if (watcher_.TakeResult()) {
        ReportResult();
        if (opts_.soakRaces > 0) {
            ++soakDone_;
            if (soakDone_ >= opts_.soakRaces) return false;
            RequestRace(NextSoakRace());
        } else if (kind_ == SessionKind::Headless && (!script_ || script_->Done())) {
            // Headless runs end with their result; on screen the score screen's buttons lead on.
            return false;
        }
    }
    return !OverBudget();
}

bool GameSession::OverBudget() {
    double maxSeconds = opts_.maxSeconds;
    if (maxSeconds <= 0.0) {
        // A player may take as long as they like; only unattended runs have a default limit.
        if (kind_ != SessionKind::Headless) return false;
        maxSeconds = kDefaultMaxSeconds;
    }
    const double budgetFrom = opts_.soakRaces > 0 ? raceStartedAt_ : 0.0;
    if (!game_ || engine::Time::time - budgetFrom <= maxSeconds) return false;
    std::string what =
        script_ && !script_->Pending().empty() ? " (the script is at " + script_->Pending() + ")" : "";
    std::fprintf(stderr, "mecharally: no result after %.0f seconds of game time%s\n", maxSeconds,
                 what.c_str());
    rc_ = 1;
    return true;
}

int GameSession::Finish(int framesRun) {
    if (kind_ != SessionKind::Headless) return rc_;
    if (!game_) {
        std::printf("{\"frames\":%d,\"time\":%.3f}\n", framesRun, static_cast<double>(engine::Time::time));
        return rc_;
    }
    if (opts_.soakRaces > 0) {
        bool ok = rc_ == 0 && soakDone_ == opts_.soakRaces && PersistentFlat() && PoolsFlat();
        std::printf("%s\n", SoakSummary(ok).c_str());
        return ok ? 0 : 1;
    }
    if (results_ == 0 && rc_ == 0) {
        // Stopped by --frames (or a quit line) before the score screen.
        std::printf("{\"frames\":%d,\"time\":%.3f,\"result\":null}\n", framesRun,
                    static_cast<double>(engine::Time::time));
    }
    if (script_ && !script_->Done() && !script_->QuitRequested() && rc_ == 0 && opts_.frames < 0) {
        std::fprintf(stderr, "mecharally: the run ended with the script at %s\n", script_->Pending().c_str());
        return 1;
    }
    return rc_;
}

}  // namespace app
