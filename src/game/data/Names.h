#pragma once
// Every model, item template and sprite name the data tables use, in one place: the model
// catalogue builds exactly these, and the content check refuses a table naming anything else.
// The voice and transformation sounds the hero table names are listed here too, so a typo in a
// table is caught before a race plays it.

#include <array>
#include <string_view>

namespace game::names {

// Car-and-driver models of the five heroes ("CharactersPool"), one silhouette per hero.
inline constexpr std::string_view kOrvaneKart = "OrvaneKart";
inline constexpr std::string_view kBelmarKart = "BelmarKart";
inline constexpr std::string_view kTovikKart = "TovikKart";
inline constexpr std::string_view kDravoKart = "DravoKart";
inline constexpr std::string_view kQuenraKart = "QuenraKart";
inline constexpr auto kHeroCars =
    std::to_array<std::string_view>({kOrvaneKart, kBelmarKart, kTovikKart, kDravoKart, kQuenraKart});

// Robot forms of the five heroes ("CharactersPool").
inline constexpr std::string_view kPelorMecha = "PelorMecha";
inline constexpr std::string_view kMorwenMecha = "MorwenMecha";
inline constexpr std::string_view kGadriMecha = "GadriMecha";
inline constexpr std::string_view kJolvoMecha = "JolvoMecha";
inline constexpr std::string_view kRenbuMecha = "RenbuMecha";
inline constexpr auto kRobots =
    std::to_array<std::string_view>({kPelorMecha, kMorwenMecha, kGadriMecha, kJolvoMecha, kRenbuMecha});

// Weapons in flight or carried by a car ("ItemPool"), spawned by the power-up controller.
inline constexpr std::string_view kBananaPeel = "BananaPeelBehaviour";
inline constexpr std::string_view kFireBall = "FireBallBehaviour";
inline constexpr std::string_view kFlyBomb = "FlyBombBehaviour";
inline constexpr std::string_view kGloves = "GlovesBehaviour";
inline constexpr std::string_view kLightingBolt = "LightingBehaviour";
inline constexpr std::string_view kMine = "MineBehaviour";
inline constexpr std::string_view kMissile = "MissileBehaviour";
inline constexpr std::string_view kMushroomReach = "MushroomBehaviour";
inline constexpr std::string_view kGreenShell = "GreenTurtleShellBehaviour";
inline constexpr std::string_view kRedShell = "RedTurtleShellBehaviour";
inline constexpr auto kWeapons =
    std::to_array<std::string_view>({kBananaPeel, kFireBall, kFlyBomb, kGloves, kLightingBolt, kMine,
                                     kMissile, kMushroomReach, kGreenShell, kRedShell});

// Road looks, loaded from "Road/" (the mesh itself is extruded along the level's path).
inline constexpr auto kRoadModels = std::to_array<std::string_view>(
    {"RoadHarbour", "RoadCanyon", "RoadSnow", "RoadForest", "RoadNeon", "RoadVolcano"});

// Scenery themes, loaded from "Environment/".
inline constexpr auto kSceneModels =
    std::to_array<std::string_view>({"SceneHarbourDusk", "SceneDesertCanyon", "SceneSnowyPass",
                                     "SceneForestLakes", "SceneNeonCity", "SceneVolcanoRidge"});

// A road item template of "ItemPool" and the item id it carries: the prop-configuration row
// whose coins it pays (coins, traffic, obstacles) or the prop type it gives (fixed props); 0
// for items that need no id.
struct ItemTemplate {
    std::string_view name;
    int itemId;
};

inline constexpr auto kItemTemplates = std::to_array<ItemTemplate>({
    // Coins (`CoinProp`): a small coin pays row 1, a big one row 2.
    {"CoinSmall", 1},
    {"CoinBig", 2},
    // A colour egg (`ColorEggProp`).
    {"ColorEgg", 0},
    // A prop box (`RandomProp`): other info "id&prop", prop 0 for a random draw.
    {"RandomPropBox", 0},
    // Fixed props (`CommonProp`), carrying the prop type they give.
    {"PropShapeShift", 14},
    {"PropMissile", 15},
    {"PropMushroom", 17},
    {"PropGreenShell", 22},
    {"PropLighting", 24},
    {"PropSpeedAdd", 25},
    // A speed pad (`SpeedUpProp`): a one-second boost, never used up.
    {"SpeedPad", 0},
    // Obstacles: traffic-car items parked on the road (speed 0). At full speed the player's car
    // blows them away for the coins of row 5; slower cars bounce off.
    {"RoadBarrier", 5},
    {"CargoCrates", 5},
    // Traffic cars (`NormalCarItem`): cars pay row 3, vans and trucks row 4.
    {"NormalCar1", 3},
    {"NormalCar2", 3},
    {"NormalCar3", 3},
    {"NormalCar4", 3},
    {"NormalCar5", 3},
    {"NormalNPCCar1", 4},
    {"NormalNPCCar2", 4},
    {"NormalNPCCar3", 4},
    {"NormalNPCCar4", 4},
    // A tutorial trigger (`GuideItem`): other info "0&step".
    {"GuideItem", 0},
});

// Sprites named by the tables: portraits, skills, level buttons, missions, props, rewards,
// achievements, daily missions and activities.
inline constexpr auto kSprites = std::to_array<std::string_view>(
    {// Hero portraits and full pictures.
     "head_orvane", "head_belmar", "head_tovik", "head_dravo", "head_quenra", "role_orvane", "role_belmar",
     "role_tovik", "role_dravo", "role_quenra",
     // Hero level skills.
     "skill_afterburner", "skill_coin_magnate", "skill_bulwark", "skill_overdrive", "skill_stinger",
     // Level buttons, one per scenery theme.
     "level_harbour", "level_canyon", "level_snow", "level_forest", "level_neon", "level_volcano",
     // Missions.
     "mission_time", "mission_rank", "mission_coin", "mission_crash", "mission_prop", "mission_hit",
     "mission_speedup", "mission_crashcar",
     // Props.
     "prop_speedup", "prop_flybomb", "prop_shield", "prop_shapeshift", "prop_missile", "prop_banana",
     "prop_mushroom", "prop_fireball", "prop_mine", "prop_gloves", "prop_cuttlefish", "prop_greenshell",
     "prop_redshell", "prop_lighting", "prop_speedadd",
     // Items and currencies, in item order (Coin … Score).
     "coin_icon", "jewel_icon", "strength_icon", "doublecoin_icon", "flybomb_icon", "shield_icon",
     "speedup_icon", "robot_icon", "addtime_icon", "apple_icon", "pear_icon", "banana_icon", "grape_icon",
     "ginseng_icon", "ganoderma_icon", "magnet_icon", "extrapower_icon", "coloregg_icon", "score_icon",
     // Achievement chains.
     "ach_coin", "ach_jewel", "ach_prop", "ach_garage", "ach_upgrade", "ach_star", "ach_progress", "ach_win",
     "ach_weedout", "ach_rank", "ach_limittime", "ach_dualmeet",
     // Daily missions.
     "daily_prop", "daily_endless", "daily_level",
     // Activities.
     "activity_lucky", "activity_exchange", "activity_score", "activity_clearance"});

// Sprites of the race's boxes: HUD parts, the start countdown, result pictures, the standings
// rows, the score screen's stars and bars, and the dialog parts they share.
inline constexpr auto kUISprites = std::to_array<std::string_view>(
    {// Dialog parts, the loading page, the backdrops behind boxes and the focus marker.
     "ui_button", "ui_close", "ui_dialog_panel", "ui_loading_bg", "ui_loading_bar_back", "ui_loading_bar",
     "ui_mask_dark", "ui_mask_picture", "ui_focus_point",
     // The HUD.
     "hud_rank_panel", "hud_speed_panel", "hud_progress_back", "hud_progress_front", "hud_progress_player",
     "hud_progress_car", "hud_btn_left", "hud_btn_right", "hud_btn_pause", "hud_btn_prop", "hud_prop_glow",
     "hud_prop_lock", "hud_skill_cooldown", "hud_shield_glow", "hud_ink", "hud_opponent_tip",
     "hud_mission_slot", "hud_mission_complete", "hud_tip_panel",
     // The start countdown and the result hint.
     "Countdown_3", "Countdown_2", "Countdown_1", "Countdown_go", "hint_finish", "hint_win", "hint_fail",
     // The score screen and the standings.
     "again_word", "text_crosslevel", "score_panel", "score_star", "score_star_bg_light",
     "score_star_bg_gray", "score_bar_light", "score_bar_gray", "rank_row", "rank_row_player"});

// Sound names the hero table plays by name: the voices and the transformation calls.
inline constexpr auto kHeroSounds = std::to_array<std::string_view>(
    {"KestranOrvane", "KestranBelmar", "KestranTovik", "KestranDravo", "KestranQuenra", "ChangePelor",
     "ChangeMorwen", "ChangeGadri", "ChangeJolvo", "ChangeRenbu"});

// What kind of name is asked for.
enum class NameKind { HeroCar, Robot, RoadModel, SceneModel, ItemTemplate, Sprite, HeroSound };

namespace detail {
template <typename Array>
constexpr bool Contains(const Array& list, std::string_view name) {
    for (std::string_view n : list) {
        if (n == name) return true;
    }
    return false;
}
}  // namespace detail

// The item template of that name, or nullptr.
constexpr const ItemTemplate* FindItemTemplate(std::string_view name) {
    for (const ItemTemplate& t : kItemTemplates) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

// True when `name` is a name of that kind.
constexpr bool Exists(NameKind kind, std::string_view name) {
    switch (kind) {
        case NameKind::HeroCar:
            return detail::Contains(kHeroCars, name);
        case NameKind::Robot:
            return detail::Contains(kRobots, name);
        case NameKind::RoadModel:
            return detail::Contains(kRoadModels, name);
        case NameKind::SceneModel:
            return detail::Contains(kSceneModels, name);
        case NameKind::ItemTemplate:
            return FindItemTemplate(name) != nullptr;
        case NameKind::Sprite:
            return detail::Contains(kSprites, name) || detail::Contains(kUISprites, name);
        case NameKind::HeroSound:
            return detail::Contains(kHeroSounds, name);
    }
    return false;
}

static_assert(Exists(NameKind::Sprite, "coin_icon") && !Exists(NameKind::Sprite, "Coin_icon"));
static_assert(FindItemTemplate("CoinBig")->itemId == 2);

}  // namespace game::names
