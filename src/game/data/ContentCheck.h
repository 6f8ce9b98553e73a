#pragma once
// Checks that the shipped tables fit together: every hero, opponent, road path, item group,
// reward, mission and achievement type a table refers to exists, every rule and item name
// parses, parallel lists have equal lengths, road loops are sound and every model, item and
// sprite name is one the model catalogue builds. Used by the content test and by
// `mecharally --check-content`.

#include <string>
#include <vector>

namespace game {

struct ContentTables;
class ContentReport;

class ContentCheck {
  public:
    // Every problem found, each naming its table, row and what is wrong; empty when all is well.
    static std::vector<std::string> Run(const ContentTables& tables);
    // Loads every table from the asset directory and checks it.
    static std::vector<std::string> RunOnShippedContent();
    // One line saying what the content holds (heroes, levels, paths, themes, …).
    static std::string Summary(const ContentTables& tables);

    // Bounds of a road loop's control polygon, in world units.
    static constexpr float kMinLoopLength = 1500.f;
    static constexpr float kMaxLoopLength = 4000.f;
    // Variety the campaign must offer.
    static constexpr int kMinLevelPaths = 6;
    static constexpr int kMinThemes = 4;
    static constexpr int kMinEndlessPaths = 4;

  private:
    static void CheckHeroes(const ContentTables& t, ContentReport& r);
    static void CheckLevels(const ContentTables& t, ContentReport& r);
    static void CheckLevelRewards(const ContentTables& t, ContentReport& r);
    static void CheckMissions(const ContentTables& t, ContentReport& r);
    static void CheckItemGroups(const ContentTables& t, ContentReport& r);
    static void CheckProps(const ContentTables& t, ContentReport& r);
    static void CheckRoads(const ContentTables& t, ContentReport& r);
    static void CheckEndless(const ContentTables& t, ContentReport& r);
    static void CheckRewards(const ContentTables& t, ContentReport& r);
    static void CheckAchievements(const ContentTables& t, ContentReport& r);
    static void CheckDailyAndSignIn(const ContentTables& t, ContentReport& r);
    static void CheckShopAndWheel(const ContentTables& t, ContentReport& r);
    static void CheckActivities(const ContentTables& t, ContentReport& r);
    static void CheckGuide(const ContentTables& t, ContentReport& r);
};

}  // namespace game
