#pragma once
// SignInRewardEntry: one reward of a sign-in day as the table writes it ("1" a reward id, or
// "501^2" a car model id and the reward id paid instead when the player already owns a car of
// that type) with its amount, and what it comes to for a player: the icon, the "+N" label, the
// hint's "name x N", and what the profile gains.

#include <optional>
#include <string>
#include <vector>

#include "game/profile/PlayerData.h"

namespace game {

class SignInRewardEntry {
  public:
    // What one entry gives a player who owns `ownedModels`.
    struct Grant {
        // A car (modelId > 0) or `amount` of `item`.
        int modelId = 0;
        PlayerData::ItemType item = PlayerData::ItemType::Coin;
        int amount = 0;
        std::string icon;
        std::string name;
        // "+300", "+1".
        std::string CountText() const;
        // "Coins x300".
        std::string HintText() const;
    };

    // The reward id, or the model id and its fallback reward id.
    int rewardId = 0;
    int modelId = 0;
    int amount = 0;

    // Reads one table entry; nothing (and a log line naming the day) when it is not a reward id
    // or "model^reward", or names a reward or model the tables do not have.
    static std::optional<SignInRewardEntry> Parse(const std::string& text, int amount, int day);
    // The entries of a sign-in day, in the table's order (bad entries are left out, logged).
    static std::vector<SignInRewardEntry> ForDay(int day);

    bool IsModel() const { return modelId > 0; }
    // True when the player owns a car of the model's type (its fallback is paid instead).
    bool OwnsModelType(const std::vector<int>& ownedModels) const;
    Grant Resolve(const std::vector<int>& ownedModels) const;
    // Credits the grant to the profile.
    static void Give(const Grant& grant);
};

}  // namespace game
