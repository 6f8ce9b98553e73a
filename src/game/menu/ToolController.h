#pragma once
// ToolController: the hero price rules the menus share: how many upgrades of a hero the player
// can afford now (the red dots), and paying a hero's price in whatever currency the model table
// names.

#include <string>

#include "game/profile/PlayerData.h"

namespace game {

class ToolController {
  public:
    // What an unlock or upgrade did.
    enum class UpgradeResult { Upgraded, CannotAfford, AtMaxLevel, NoHero };

    // One level up for the hero `stateId` (from level 0 this is unlocking it), the operation the
    // character box, the main menu and the level-info box share: refused past the type's top
    // level and when the price of the next level, in the currency the model table names, is not
    // covered (nothing changes then). Otherwise pays, stores the new id (UpdateModelState, which
    // tells every listening box; the selected hero follows when it was this id), plays the skill-level /
    // top-level sound and sends the analytics event. `newId`, when given, receives the id stored.
    static UpgradeResult UpgradeModelEvent(int stateId, int* newId = nullptr);
    // For a level-0 id: 1 when the unlock price is affordable, else 0. Otherwise the number of
    // consecutive next levels (up to the type's maximum) the balances pay for, each level paid
    // in its own currency.
    static int GetTipCounnt(int modelId);
    // The balance of a currency, and whether it covers `price`.
    static bool CanAfford(PlayerData::ItemType currency, int price);
    // Takes `price` of `currency` when the balance covers it; false (and nothing taken) when not.
    static bool TryPay(PlayerData::ItemType currency, int price);
    // The price icon of a currency: "coin_icon", "jewel_icon", … (lower-case name + "_icon").
    static std::string CostIconName(PlayerData::ItemType currency);
};

}  // namespace game
