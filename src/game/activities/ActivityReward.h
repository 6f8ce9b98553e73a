#pragma once
// ActivityReward: how the activity boxes pay a reward row of their tables. A row names a reward
// id of the reward table; the item it adds to is the one that table gives for the id (the id
// itself is no item number), and its picture is that table's icon.

#include <string>

namespace game {

class ActivityReward {
  public:
    // Adds `count` of the item reward `rewardId` stands for to the profile; false (with a log
    // line, nothing added) when the reward table names no item for the id or `count` is not
    // positive.
    static bool Credit(int rewardId, int count, const char* source);
    // The reward's icon ("" for an id the table lacks).
    static std::string Icon(int rewardId);
    // "X" and the amount, as the rows show it.
    static std::string CountText(int count);
};

}  // namespace game
