#pragma once
// CampaignPilot: plays the game through its menus as a steady player would, pressing the real
// buttons through the hit test: main menu → level map → level info → Start → the race (the
// autopilot drives, the box pilot presses the standings through) → score screen → "Next level"
// (or, after a loss, back to the menu to try the level again). Before each level it spends what
// it has: it claims the achievements and daily missions the main menu's badges show and converts
// the fruit it can, then buys the cheapest hero it does not own as soon as it can afford it,
// otherwise upgrades of the hero it races. It claims the day's sign-in on the main menu and
// whenever the box shows, spins the lucky wheel whenever its red dot is lit, and claims what the
// activity centre has for it (the red dot on the main menu's activity button, the exchange's
// badge). Without strength it waits on the level info for the regeneration. When nothing it can
// press changes anything for a minute of game time it gives up and says where.

#include <string>
#include <vector>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {
enum class UISceneModuleType;
}

namespace game {

class CampaignPilot {
  public:
    // Seconds a box stays on top before the pilot presses anything on it (boxes slide in).
    static constexpr double kThinkSeconds = 0.6;
    // Game seconds without any change before the campaign is given up.
    static constexpr double kStuckSeconds = 60.0;

    // A hero bought on the way.
    struct Purchase {
        int hero = 0;
        // The level the player was about to play.
        int atLevel = 0;
    };

    // The presses of this frame; false when the campaign is stuck (the reason is in error()).
    bool Feed(engine::World& world, double now);
    // A race's result line has been printed.
    void RaceReported(bool won, int level);

    const std::string& error() const { return error_; }
    // The summary line's fields after "campaign" (JSON, without braces).
    std::string SummaryFields() const;

  private:
    // Touches the button when a finger could reach it; false when it could not.
    bool Tap(engine::World& world, engine::Node* button, const std::string& what, double now);
    void Key(int key, const std::string& what, double now);
    // Presses the copy the tutorial shows (in either scene).
    void OnGuide(engine::World& world, double now);
    void OnMainMenu(engine::World& world, double now);
    void OnCharacterBox(engine::World& world, double now);
    void OnLevelMap(engine::World& world, double now);
    void OnLevelInfo(engine::World& world, double now);
    void OnScoreScreen(engine::World& world, double now);
    void OnWheel(engine::World& world, double now);
    // The activity centre: the list, the boxes with something to claim, the award box.
    bool ActivityWaiting() const;
    void OnActivityBox(engine::World& world, game::UISceneModuleType box, double now);
    // The meta boxes: claim what can be claimed, convert what can be converted, then close.
    // True when the main menu pressed one of their buttons.
    bool OpenMetaBox(engine::World& world, double now);
    void OnAchievementBox(engine::World& world, double now);
    void OnDailyMissionBox(engine::World& world, double now);
    void OnConvertCenter(engine::World& world, double now);
    // The cheapest hero not owned that the balances cover (0: none).
    int AffordableHero() const;
    // Whether the next level of the raced hero is affordable.
    bool UpgradeAffordable() const;
    // … or has rewards to claim in the activity centre, which the main menu leads to. A new
    // player leaves the shop to the tutorial until it is over (it leads to the first upgrade).
    bool WantsToShop() const {
        return (!InTutorial() && (AffordableHero() != 0 || UpgradeAffordable())) || RewardsWaiting();
    }
    bool RewardsWaiting() const;
    static bool InTutorial();
    // The state the stuck check compares from frame to frame.
    std::string Signature() const;

    int releaseKey_ = 0;
    int releasePointer_ = 0;
    float releaseX_ = 0.f, releaseY_ = 0.f;
    // The top box and since when it has been on top.
    std::string top_;
    double topSince_ = 0.0;
    double lastPress_ = -1.0;
    std::string lastTried_;
    std::string signature_;
    double signatureSince_ = 0.0;
    // The hero type it races (the last one bought, else the profile's choice).
    int raceType_ = 0;
    std::string error_;

    int races_ = 0;
    int won_ = 0;
    std::vector<int> levelsWon_;
    std::vector<Purchase> purchases_;
    int upgrades_ = 0;
    int activityClaims_ = 0;
    // Tutorial copies pressed.
    int guideSteps_ = 0;
    int strengthWaits_ = 0;
    double strengthWaitSeconds_ = 0.0;
    // Sign-in claims pressed.
    int signIns_ = 0;
    bool waitingForStrength_ = false;
    int wheelSpins_ = 0;
    int wheelPrizes_ = 0;
    double waitStarted_ = 0.0;
    // Claims and conversions made, and the meta boxes found with nothing to do since the last
    // race (not opened again until the next one).
    int achievementsClaimed_ = 0;
    int missionsClaimed_ = 0;
    int conversions_ = 0;
    bool achievementsDone_ = false;
    bool missionsDone_ = false;
    bool conversionsDone_ = false;
};

}  // namespace game
