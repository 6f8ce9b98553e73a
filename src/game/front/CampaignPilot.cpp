/*
 * Plays the menus between races by reading the box on top and making at most one touch or key
 * press per Feed call. Feed first releases the previous press, then checks for a stall by
 * comparing Signature strings, waits out the thinking time and hands over to the handler of the
 * top box. A handler takes the first step that applies, so the way from main menu to level map,
 * level info and start unfolds over many calls. Tap and Key leave behind the release data and the
 * press time that the next Feed needs, and RaceReported reopens the reward boxes for another look.
 */
#include "game/front/CampaignPilot.h"

#include <algorithm>
#include <cstdio>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/activities/ActivityControllor.h"
#include "game/activities/ActivityItem.h"
#include "game/activities/AwardItemBoxControllor.h"
#include "game/activities/ClearanceRedPaper.h"
#include "game/activities/ClearanceRedPaperItem.h"
#include "game/activities/ExchangeActivityControllor.h"
#include "game/activities/ExchangeActivityItem.h"
#include "game/activities/GamePlayingActivity.h"
#include "game/activities/LuckyNumbersController.h"
#include "game/activities/LuckyNumbersItem.h"
#include "game/activities/TurnplateAwardControllor.h"
#include "game/activities/TurnplateControllor.h"
#include "game/data/ModelData.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/LoadingPage.h"
#include "game/front/ButtonTouch.h"
#include "game/menu/AchievementControllor.h"
#include "game/menu/AchievementItem.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/ConvertCenterControllor.h"
#include "game/menu/ConvertItem.h"
#include "game/menu/DailyMissionControllor.h"
#include "game/menu/DailyMissionItem.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LevelSelectControllor.h"
#include "game/menu/LevelSelectItem.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/ToolController.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/tutorial/GuideCopy.h"
#include "game/tutorial/UIGuideControllor.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISceneModuleType.h"

namespace game {
namespace {

using Box = game::UISceneModuleType;
using Item = game::PlayerData::ItemType;

// The pointer the pilot touches with (the scripted touches use 1 and up).
constexpr int kPointer = 1;

int Balance(Item item) {
    return game::PlayerData::Instance().GetItemNum(item);
}

// The profile's state id of the hero of `type` (0 when it is not owned).
int OwnedId(int type) {
    // An entry at level 0 does not count as owned and is passed over.
    for (int id : game::PlayerData::Instance().GetModelState())
        if (game::IDTool::GetModelType(id) == type && game::IDTool::GetModelLevel(id) > 0) return id;
    return 0;
}

bool Owned(int type) {
    return OwnedId(type) != 0;
}

// A box's button: the controller's field when it is set, else the node of that name in the box.
engine::Node* ButtonOf(engine::Node* box, engine::Node* field, const char* name) {
    return field ? field : box ? box->FindDeep(name) : nullptr;
}

// Whether an entry of the activity list shows its red dot.
bool ActivityDot() {
    const auto* list = game::ActivityControllor::Instance;
    if (!list) return false;
    for (const game::ActivityItem* item : list->ActivityItemList)
        if (item->TipsGameobj && item->TipsGameobj->activeSelf()) return true;
    return false;
}

// Whether the hero of `type` is in front of the carousel (the pilot turns it with the right arrow).
bool FaceHero(const game::HeroCarousel* carousel, int type) {
    return carousel && carousel->CurrentType() == type;
}

// Whether a main-menu red dot is up (its count text's parent is the dot).
bool BadgeShown(const engine::UILabel* count) {
    return count && count->node()->parent() && count->node()->parent()->activeInHierarchy();
}

}  // namespace

// The name is recorded first, so the stall message can also tell of a touch that did not land.
// When the button cannot be reached nothing is pushed and lastPress_ stays as it was, so the
// caller may try again on the next call. Otherwise only the Down is sent here, and the next Feed
// sends the Up at the same point. True means that the touch was sent, not that the button has
// acted on it.
bool CampaignPilot::Tap(engine::World& world, engine::Node* button, const std::string& what, double now) {
    lastTried_ = what;
    engine::UIBoxCollider* hit = Reachable(world, button);
    if (!hit) return false;
    const engine::Vec2 at = hit->ScreenCenter();
    engine::Input::PushPointer(kPointer, engine::PointerPhase::Down, at);
    releasePointer_ = kPointer;
    releaseX_ = at.x;
    releaseY_ = at.y;
    lastPress_ = now;
    return true;
}

// Unlike Tap this has no test that can fail, so callers use it as the last resort for leaving a
// box. The next Feed releases the key.
void CampaignPilot::Key(int key, const std::string& what, double now) {
    lastTried_ = what;
    engine::Input::PushKey(static_cast<engine::KeyCode>(key), true);
    releaseKey_ = key;
    lastPress_ = now;
}

// While this is true the main menu and the character box neither buy nor upgrade heroes, so the
// pilot keeps to the tutorial's own steps.
bool CampaignPilot::InTutorial() {
    return game::TutorialGuide::On() && !game::PlayerData::Instance().GetIsUIGuideEnd();
}

// Returns the level 0 id of the cheapest hero that is in use, not owned and affordable, or 0 when
// there is none. Prices are looked up under id + 1, the hero's first level. With affordable prices
// of 500, 300 and 300 for types 1, 2 and 3, type 2 wins, because an equal price does not replace
// the earlier find.
int CampaignPilot::AffordableHero() const {
    const game::ModelData& models = game::ModelData::Instance();
    int best = 0, bestPrice = 0;
    for (int type = 1; type <= models.GetUseModelDataCount(); ++type) {
        const int id = game::IDTool::MakeModelId(type, 0);
        if (Owned(type) || !models.GetIsUse(id + 1)) continue;
        const int price = models.GetZhaohuanCost(id + 1);
        if (!game::ToolController::CanAfford(models.GetZhaohuanCostType(id + 1), price)) continue;
        if (best == 0 || price < bestPrice) {
            best = id;
            bestPrice = price;
        }
    }
    return best;
}

bool CampaignPilot::UpgradeAffordable() const {
    // A raced hero that is not owned yields id 0, and then no upgrade is asked for.
    const int id = OwnedId(raceType_);
    return id != 0 && game::ToolController::GetTipCounnt(id) >= 1;
}

// Joins the values whose change counts as progress into one string, which Feed compares with that
// of the previous call. It starts with top_, so Feed must update top_ before calling it. A new
// step that changes none of these values would look like standing still and could end the run as
// stuck.
std::string CampaignPilot::Signature() const {
    game::PlayerData& p = game::PlayerData::Instance();
    std::string s = top_;
    s += "|" + std::to_string(static_cast<int>(game::GlobalConst::SceneName));
    s += "|" + std::to_string(p.GetItemNum(Item::Strength)) + "|" + std::to_string(p.GetItemNum(Item::Coin)) +
         "|" + std::to_string(p.GetItemNum(Item::Jewel)) + "|" + std::to_string(p.GetSelectedLevel()) + "|" +
         std::to_string(p.GetCurrentChallengeLevel()) + "|" + std::to_string(races_) + "|" +
         std::to_string(achievementsClaimed_ + missionsClaimed_ + conversions_);
    // The hero ids carry the level, so a purchase or a refit changes the string even where the
    // balances happen to match.
    for (int id : p.GetModelState()) s += "," + std::to_string(id);
    if (const game::LoadingPage* loading = game::LoadingPage::Instance)
        s += loading->IsShowing() ? "|loading" : "";
    // Feed searches the string for this same "|racing" text to tell that a race is running, so the
    // two spellings must stay equal. A paused race does not get the mark and can count as a stall.
    if (const game::GameData* race = game::GameData::Instance)
        if (game::GlobalConst::SceneName == game::SceneType::GameScene && !race->IsPause()) s += "|racing";
    // The carousel positions are part of the string so that each turn towards the wanted hero
    // counts as progress.
    if (const auto* menu = game::MainInterfaceControllor::Instance)
        if (menu->carousel) s += "|m" + std::to_string(menu->carousel->modelIndex);
    if (const auto* info = game::LevelInfoControllor::Instance)
        if (info->carousel) s += "|i" + std::to_string(info->carousel->modelIndex);
    if (const auto* detail = game::CharacterDetailControllor::Instance)
        if (detail->carousel) s += "|d" + std::to_string(detail->carousel->modelIndex);
    return s;
}

// Returns false only when the run is stuck, with the reason in error_; true also covers the calls
// in which nothing was pressed. The times passed in must not run backwards, since the waits are
// differences between them.
bool CampaignPilot::Feed(engine::World& world, double now) {
    // Releases come before every early return, so a key or touch is not left held down when a
    // loading page appears or the run stops.
    if (releaseKey_ != 0) {
        engine::Input::PushKey(static_cast<engine::KeyCode>(releaseKey_), false);
        releaseKey_ = 0;
    }
    // Zero stands for no touch held, which is why kPointer must not be 0. The Up goes to the
    // remembered point of the Down, even if the button has moved since.
    if (releasePointer_ != 0) {
        engine::Input::PushPointer(releasePointer_, engine::PointerPhase::Up,
                                   engine::Vec2(releaseX_, releaseY_));
        releasePointer_ = 0;
    }
    game::PlayerData& profile = game::PlayerData::Instance();
    // The raced hero starts as the profile's selected one, with type 1 as the lowest value, and
    // changes later when the pilot buys a hero.
    if (raceType_ == 0) raceType_ = std::max(1, game::IDTool::GetModelType(profile.GetSelectedModel()));

    const game::UIModuleManager* boxes = game::UIModuleManager::Current();
    // The "@race" ending makes the same box type count as a new top when the scene changes, so its
    // waiting time starts afresh.
    const std::string top =
        boxes ? std::string(game::UISceneModuleTypeName(boxes->curBoxType)) +
                    (game::GlobalConst::SceneName == game::SceneType::GameScene ? "@race" : "")
              : "none";
    if (top != top_) {
        top_ = top;
        topSince_ = now;
    }
    const std::string signature = Signature();
    // A race under way and a wait for strength are progress of their own.
    if (signature != signature_ || waitingForStrength_ || signature.find("|racing") != std::string::npos) {
        signature_ = signature;
        signatureSince_ = now;
    } else if (now - signatureSince_ > kStuckSeconds) {
        error_ = "campaign: nothing changed for " + std::to_string(static_cast<int>(kStuckSeconds)) +
                 " s of game time on box " + top_ +
                 "; last tried: " + (lastTried_.empty() ? "nothing" : lastTried_);
        return false;
    }

    const game::LoadingPage* loading = game::LoadingPage::Instance;
    // Nothing is pressed behind the loading page, but the stall check above has already run, so a
    // load that hangs can still be reported.
    if (!boxes || (loading && loading->IsShowing())) return true;
    // Both the box and the last press must be kThinkSeconds old. A Tap that missed does not move
    // lastPress_, so it is tried again on the next call without a new wait.
    if (now - topSince_ < kThinkSeconds || now - lastPress_ < kThinkSeconds) return true;
    // Tested before the scene, because the guide can be on top in a race as well as in the menus.
    if (boxes->curBoxType == Box::UIGuide) {
        // A new player presses what the tutorial points at.
        OnGuide(world, now);
        return true;
    }
    if (game::GlobalConst::SceneName == game::SceneType::GameScene) {
        // The autopilot drives and the box pilot presses the standings and the second chance.
        if (boxes->curBoxType == Box::GameEndingScore) OnScoreScreen(world, now);
        return true;
    }
    switch (boxes->curBoxType) {
        case Box::MainInterface:
            OnMainMenu(world, now);
            break;
        case Box::CharacterDetail:
            OnCharacterBox(world, now);
            break;
        case Box::LevelSelect:
            OnLevelMap(world, now);
            break;
        case Box::LevelInfo:
            OnLevelInfo(world, now);
            break;
        case Box::Activity:
        case Box::LuckyNumbers:
        case Box::GamePlayingActivity:
        case Box::ClearanceRedPaper:
        case Box::ExchangeActivity:
        case Box::AwardItemBox:
            OnActivityBox(world, boxes->curBoxType, now);
            break;
        case Box::Turnplate:
            OnWheel(world, now);
            break;
        case Box::TurnplateAward:
            // Prizes are counted by touches that were sent, so a button that is still out of reach
            // adds nothing.
            if (auto* award = game::TurnplateAwardControllor::Instance)
                if (Tap(world, award->goGetButton, "Get in the wheel's prize box", now)) ++wheelPrizes_;
            break;
        case Box::SignIn:
            // Today's claim (or, claimed already, the button only closes the box).
            Tap(world, world.Find("SignInSureBtn"), "the sign-in box's button", now);
            break;
        case Box::SignInReward:
            if (Tap(world, world.Find("SignInRewardSureBtn"), "the sign-in reward box's button", now))
                ++signIns_;
            break;
        case Box::Achievement:
            OnAchievementBox(world, now);
            break;
        case Box::DailyMission:
            OnDailyMissionBox(world, now);
            break;
        case Box::ConvertCenter:
            OnConvertCenter(world, now);
            break;
        default:
            // Anything else (a tip, a reward, a summon offer) is closed as a player would.
            Key(static_cast<int>(engine::KeyCode::Escape), "Esc on " + top_, now);
            break;
    }
    return true;
}

void CampaignPilot::OnGuide(engine::World& world, double now) {
    const game::UIGuideControllor* guide = game::UIGuideControllor::Instance;
    // The guide may be on top before it shows a step; then the call ends without a press and a
    // later one looks again.
    if (!guide || !guide->IsShowing()) return;
    const game::UIGuideType step = guide->ShownStep();
    const game::GuideCopy* copy = guide->CopyOf(step);
    if (!copy) return;
    // A copy still flying in takes no touch yet; the next frames try again.
    if (Tap(world, copy->node(), "the tutorial's " + game::UIGuideTypeName(step) + " copy", now))
        ++guideSteps_;
}

// Works through a fixed priority: sign-in, waiting activity rewards, the badge boxes, buying a
// hero, the wheel, then turning to the raced hero, upgrading it and opening the level map. Most
// steps return whether or not their touch landed, which keeps a later step from overtaking one
// that is only briefly covered.
void CampaignPilot::OnMainMenu(engine::World& world, double now) {
    auto* menu = game::MainInterfaceControllor::Instance;
    if (!menu || !menu->carousel) return;
    game::PlayerData& profile = game::PlayerData::Instance();
    // Today's sign-in first, as a player collects the free reward.
    engine::Node* signIn = menu->node()->FindDeep("SignInButton");
    if (!game::GlobalConst::IsSignIn && signIn && signIn->activeInHierarchy()) {
        Tap(world, signIn, "the main menu's sign-in button", now);
        return;
    }
    // Then the rewards waiting in the activity centre, as their red dots ask.
    if (ActivityWaiting()) {
        const bool list = ActivityDot();
        Tap(world, menu->node()->FindDeep(list ? "ActivityButton" : "ExchangeActivityButton"),
            list ? "the main menu's activity button (a red dot)" : "the main menu's prize button (a badge)",
            now);
        return;
    }
    // This step is different: a badge button that cannot be touched returns false, and the menu
    // goes on with the steps below.
    if (OpenMetaBox(world, now)) return;
    // The value is 0 during the tutorial or when nothing is affordable, and the whole block is
    // skipped.
    if (const int hero = InTutorial() ? 0 : AffordableHero()) {
        // One arrow press is made per call. Later calls come back here and press again until the
        // hero is in front, and only then is Buy touched.
        if (!FaceHero(menu->carousel, game::IDTool::GetModelType(hero))) {
            Tap(world, menu->node()->FindDeep("HeroRightBtn"),
                "the main menu's right arrow (to hero " + std::to_string(hero) + ")", now);
            return;
        }
        if (Tap(world, menu->goZaohuanButton, "Buy on the main menu (hero " + std::to_string(hero + 1) + ")",
                now)) {
            // The purchase is noted under the hero's first-level id, hero + 1, with the challenge
            // level reached at that time. From here on the new hero is the one the pilot turns to,
            // upgrades and races.
            purchases_.push_back({hero + 1, profile.GetCurrentChallengeLevel()});
            raceType_ = game::IDTool::GetModelType(hero);
        }
        return;
    }
    // The wheel's red dot says a spin is ready.
    if (menu->TurnplateCountText && menu->TurnplateCountText->node()->parent()->activeInHierarchy() &&
        menu->goTurnplate && menu->goTurnplate->activeInHierarchy()) {
        Tap(world, menu->goTurnplate, "the wheel on the main menu (its red dot is lit)", now);
        return;
    }
    // The hero it races, upgraded through the character box, then the level map.
    if (!FaceHero(menu->carousel, raceType_)) {
        Tap(world, menu->node()->FindDeep("HeroRightBtn"), "the main menu's right arrow (to the raced hero)",
            now);
        return;
    }
    // This is the same button that buys a hero above. The raced hero is already in front at this
    // point, so it leads to the box where OnCharacterBox does the refit.
    if (!InTutorial() && UpgradeAffordable()) {
        Tap(world, menu->goZaohuanButton, "Up on the main menu (opens the character box)", now);
        return;
    }
    Tap(world, menu->node()->FindDeep("LevelGameButton"), "the main menu's Level button", now);
}

// Refits once per call for as long as another upgrade is affordable, then goes back. If another
// hero is in front, it goes back without spending anything.
void CampaignPilot::OnCharacterBox(engine::World& world, double now) {
    auto* detail = game::CharacterDetailControllor::Instance;
    if (!detail || !detail->carousel) return;
    if (!InTutorial() && detail->carousel->CurrentType() == raceType_ && UpgradeAffordable()) {
        if (Tap(world, ButtonOf(detail->node(), detail->goZaohuanButton, "CharacterBuyBtn"),
                "Refit in the character box", now))
            ++upgrades_;
        return;
    }
    Tap(world, ButtonOf(detail->node(), detail->goBackButton, "CharacterBackBtn"),
        "Back in the character box", now);
}

void CampaignPilot::OnLevelMap(engine::World& world, double now) {
    if (WantsToShop()) {
        Key(static_cast<int>(engine::KeyCode::Escape), "Esc on the level map (to shop)", now);
        return;
    }
    auto* map = game::LevelSelectControllor::Instance;
    if (!map) return;
    const int level = game::PlayerData::Instance().GetCurrentChallengeLevel();
    // The button is matched by level id and not by its place in the list, so the order of the
    // items does not matter.
    for (game::LevelSelectItem* item : map->Items()) {
        if (item && item->levelId == level) {
            Tap(world, item->goLevelButton, "level " + std::to_string(level) + " on the level map", now);
            return;
        }
    }
    // No press is made here; if the level never turns up, the stall message will name it as the
    // last thing tried.
    lastTried_ = "level " + std::to_string(level) + " on the level map (no such button)";
}

void CampaignPilot::OnLevelInfo(engine::World& world, double now) {
    auto* info = game::LevelInfoControllor::Instance;
    // Once the start is under way no further press is made, so Start is not touched twice.
    if (!info || info->IsStarting()) return;
    if (WantsToShop()) {
        Tap(world, ButtonOf(info->node(), info->goBackButton, "LevelInfoBackBtn"),
            "Back on the level info (to shop)", now);
        return;
    }
    // Without a carousel the turn is skipped and the race starts with whatever hero is selected.
    if (info->carousel && !FaceHero(info->carousel, raceType_)) {
        Tap(world, ButtonOf(info->node(), info->goRightButton, "LevelInfoRightBtn"),
            "the level info's right arrow (to the raced hero)", now);
        return;
    }
    // A race needs one strength. The flag makes Feed treat the standstill as progress, and it also
    // keeps one long wait from being counted again on every call.
    if (Balance(Item::Strength) < 1) {
        if (!waitingForStrength_) {
            waitingForStrength_ = true;
            waitStarted_ = now;
            ++strengthWaits_;
        }
        lastTried_ = "waiting for strength on the level info";
        return;
    }
    // The waited time is added once the strength is back: a wait begun at 100 and over at 400 adds
    // 300 seconds.
    if (waitingForStrength_) {
        waitingForStrength_ = false;
        strengthWaitSeconds_ += now - waitStarted_;
    }
    Tap(world, ButtonOf(info->node(), info->goStartButton, "LevelInfoStartBtn"),
        "Start on the level info of level " + std::to_string(info->levelId), now);
}

// Does nothing while the wheel rolls, spins when a spin is ready and otherwise closes the box. The
// prize is collected separately, when the prize box comes on top.
void CampaignPilot::OnWheel(engine::World& world, double now) {
    auto* wheel = game::TurnplateControllor::Instance;
    if (!wheel || wheel->bIsRolling) return;
    if (wheel->isCanTurnplate) {
        if (Tap(world, wheel->goStartTurnplateBt, "Spin on the wheel", now)) ++wheelSpins_;
        return;
    }
    Tap(world, wheel->goCloseBtn, "close on the wheel", now);
}

void CampaignPilot::OnScoreScreen(engine::World& world, double now) {
    auto* score = game::GameEndingScoreControllor::Instance;
    // The buttons are left alone until the score screen enables them.
    if (!score || !score->isButtonEnable) return;
    const game::GameData* race = game::GameData::Instance;
    const bool won = race && race->IsWin;
    // After a lost race, or when the next-level button is not showing, the screen is closed and
    // the pilot goes on from the menus.
    if (won && score->goNextLevelBtn && score->goNextLevelBtn->activeInHierarchy())
        Tap(world, score->goNextLevelBtn, "Next level on the score screen", now);
    else
        Tap(world, score->goLevelModeCloseBtn, "close on the score screen", now);
}

// The first lit badge whose box is not marked done decides which button is touched; the others
// wait for a later call. False means either that no badge qualifies or that the touch did not
// land.
bool CampaignPilot::OpenMetaBox(engine::World& world, double now) {
    auto* menu = game::MainInterfaceControllor::Instance;
    if (!menu) return false;
    if (!achievementsDone_ && BadgeShown(menu->AchievementCountText))
        return Tap(world, menu->node()->FindDeep("AchieveButton"), "the main menu's achievement button", now);
    if (!missionsDone_ && BadgeShown(menu->TaskCountText))
        return Tap(world, menu->node()->FindDeep("MissionButton"), "the main menu's mission button", now);
    if (!conversionsDone_ && BadgeShown(menu->ConvertCountText))
        return Tap(world, menu->node()->FindDeep("ConversionButton"), "the main menu's fruit button", now);
    return false;
}

void CampaignPilot::OnAchievementBox(engine::World& world, double now) {
    auto* box = game::AchievementControllor::Instance;
    if (!box) return;
    // The rows to claim are at the top of the list.
    for (game::AchievementItem* item : box->itemList) {
        if (item->state != game::AchievementItem::GetState::NowGet || item->ClaimLocked()) continue;
        if (Tap(world, item->goGetButton, "claim achievement " + std::to_string(item->id), now)) {
            ++achievementsClaimed_;
            return;
        }
    }
    // Set even if some row could not be reached. Without it a badge that stays lit would make the
    // main menu open this box again and again.
    achievementsDone_ = true;
    Key(static_cast<int>(engine::KeyCode::Escape), "Esc on the achievements", now);
}

void CampaignPilot::OnDailyMissionBox(engine::World& world, double now) {
    auto* box = game::DailyMissionControllor::Instance;
    if (!box) return;
    for (game::DailyMissionItem* item : box->itemList) {
        if (item->state != game::DailyMissionItem::State::CanGet || item->ClaimLocked()) continue;
        if (Tap(world, item->goGetButton, "claim daily mission " + std::to_string(item->missionId), now)) {
            ++missionsClaimed_;
            return;
        }
    }
    // As with the achievements, the box counts as finished until the next race is reported.
    missionsDone_ = true;
    Key(static_cast<int>(engine::KeyCode::Escape), "Esc on the daily missions", now);
}

void CampaignPilot::OnConvertCenter(engine::World& world, double now) {
    auto* box = game::ConvertCenterControllor::Instance;
    if (!box || !box->ItemContainer) return;
    for (int id = 1; id <= box->itemCount; ++id) {
        // Rows are found by name, the template's name plus a number from 1: an itemCount of 3
        // looks up the endings 1, 2 and 3. A missing row is skipped.
        engine::Node* row = box->ItemContainer->Find(
            std::string(game::ConvertCenterControllor::kItemTemplate) + std::to_string(id));
        auto* item = row ? row->GetComponent<game::ConvertItem>() : nullptr;
        if (!item || !item->convertFlag) continue;
        if (Tap(world, item->goConvertButton, "convert fruit on row " + std::to_string(id), now)) {
            ++conversions_;
            return;
        }
        // Out of the list's view: drag the list to it first, as a player would.
        if (box->scroll) box->scroll->CenterOn(row);
        // No press was sent, but the time is set as if one had been, which gives the list
        // kThinkSeconds to settle before the row is tried again.
        lastPress_ = now;
        return;
    }
    conversionsDone_ = true;
    Key(static_cast<int>(engine::KeyCode::Escape), "Esc on the fruit exchange", now);
}

// Call this once for each finished race. Clearing the three done flags lets the main menu follow
// its badges again, since a race can earn new rewards. Levels are kept in the order they were won,
// and a level won twice appears twice.
void CampaignPilot::RaceReported(bool won, int level) {
    achievementsDone_ = missionsDone_ = conversionsDone_ = false;
    ++races_;
    if (won) {
        ++won_;
        levelsWon_.push_back(level);
    }
}

// Looks only at the buttons' own flags, so it can also answer while another box covers the main
// menu. ActivityWaiting asks for more: the button must be touchable right now.
bool CampaignPilot::RewardsWaiting() const {
    const auto* menu = game::MainInterfaceControllor::Instance;
    if (!menu) return false;
    auto shown = [](const engine::Node* n) { return n && n->activeSelf(); };
    return (ActivityDot() && shown(menu->goActivityButton)) ||
           (game::ExchangeActivityControllor::CountTips() > 0 &&
            shown(menu->node()->FindDeep("ExchangeActivityButton")));
}

// The reach test keeps the main menu from stopping at a reward whose button is covered or switched
// off.
bool CampaignPilot::ActivityWaiting() const {
    const auto* menu = game::MainInterfaceControllor::Instance;
    if (!menu) return false;
    if (ActivityDot() && Reachable(*menu->world(), menu->goActivityButton)) return true;
    return game::ExchangeActivityControllor::CountTips() > 0 &&
           Reachable(*menu->world(), menu->node()->FindDeep("ExchangeActivityButton"));
}

// The switch only picks the button to claim and its name; the touch itself is shared by the boxes
// at the end. With nothing to claim, or with a button out of reach, the box is closed with Esc.
void CampaignPilot::OnActivityBox(engine::World& world, Box box, double now) {
    engine::Node* claim = nullptr;
    std::string what;
    switch (box) {
        case Box::Activity:
            // The entry with a red dot, else the prize exchange when its badge says so.
            for (game::ActivityItem* item : game::ActivityControllor::Instance->ActivityItemList) {
                const bool dot = item->TipsGameobj && item->TipsGameobj->activeSelf();
                const bool prizes = item->goSceneModuleType == Box::ExchangeActivity &&
                                    game::ExchangeActivityControllor::CountTips() > 0;
                // The first entry that qualifies is taken; others get their turn when the list is
                // next open.
                if (dot || prizes) {
                    claim = item->goGetButton;
                    what = "Go on activity " + std::to_string(item->index);
                    break;
                }
            }
            break;
        case Box::LuckyNumbers:
            // The loop does not stop at a match, so with several rewards ready the last row found
            // is touched, and the rest follow on later calls.
            for (auto* row : world.FindObjectsOfType<game::LuckyNumbersItem>())
                if (row->curBtnState == game::LuckyNumbersItem::BtnState::ReciveState) claim = row->getButton;
            what = "a lucky-number reward";
            break;
        case Box::GamePlayingActivity:
            if (game::GamePlayingActivity::Instance->isCanClickGet)
                claim = game::GamePlayingActivity::Instance->lightBtn;
            what = "the distance challenge's stage";
            break;
        case Box::ClearanceRedPaper:
            for (auto* row : world.FindObjectsOfType<game::ClearanceRedPaperItem>())
                if (row->Claimable()) claim = row->getBtnTran;
            what = "a clearance red packet";
            break;
        case Box::ExchangeActivity:
            // Prizes marked as true gifts are left out, and of the others that can be bought the
            // last in the array is taken.
            for (game::ExchangeActivityItem* item : game::ExchangeActivityControllor::Instance->itemArray)
                if (item && !item->data.isTrueGift && item->CanBuy()) claim = item->GetBtn;
            what = "an egg exchange prize";
            break;
        case Box::AwardItemBox:
            // The award box has no Back: it is taken with its button.
            if (auto* award = game::AwardItemBoxControllor::Instance)
                Tap(world, award->goGetButton, "OK in the award box", now);
            return;
        default:
            break;
    }
    if (claim && Tap(world, claim, what, now)) {
        // A touch in the activity list only opens an entry, so it is not counted as a claim.
        if (box != Box::Activity) ++activityClaims_;
        return;
    }
    Key(static_cast<int>(engine::KeyCode::Escape), "Esc on " + top_, now);
}

// Builds JSON fields without the enclosing braces, so the caller must put them inside an object.
// Levels 1 and 2 won give "levels_won":[1,2], the comma being written before each element but the
// first. The values are numbers and true or false, so nothing needs escaping.
std::string CampaignPilot::SummaryFields() const {
    std::string s = "\"races\":" + std::to_string(races_) + ",\"won\":" + std::to_string(won_);
    s += ",\"levels_won\":[";
    for (size_t i = 0; i < levelsWon_.size(); ++i) s += (i ? "," : "") + std::to_string(levelsWon_[i]);
    s += "],\"heroes_bought\":[";
    for (size_t i = 0; i < purchases_.size(); ++i)
        s += std::string(i ? "," : "") + "{\"hero\":" + std::to_string(purchases_[i].hero) +
             ",\"at_level\":" + std::to_string(purchases_[i].atLevel) + "}";
    char wait[64];
    // Whole seconds are printed, so 90.6 becomes 91. A wait that is still going on is not in the
    // sum yet.
    std::snprintf(wait, sizeof wait, "%.0f", strengthWaitSeconds_);
    s += "],\"upgrades\":" + std::to_string(upgrades_) +
         ",\"activity_claims\":" + std::to_string(activityClaims_) +
         ",\"strength_waits\":" + std::to_string(strengthWaits_) + ",\"strength_wait_seconds\":" + wait +
         ",\"sign_ins\":" + std::to_string(signIns_) + ",\"wheel_spins\":" + std::to_string(wheelSpins_) +
         ",\"wheel_prizes\":" + std::to_string(wheelPrizes_) +
         ",\"achievements_claimed\":" + std::to_string(achievementsClaimed_) +
         ",\"missions_claimed\":" + std::to_string(missionsClaimed_) +
         ",\"conversions\":" + std::to_string(conversions_);
    s += ",\"tutorial_steps\":" + std::to_string(guideSteps_) +
         ",\"tutorial_over\":" + (game::PlayerData::Instance().GetIsUIGuideEnd() ? "true" : "false");
    return s;
}

}  // namespace game
