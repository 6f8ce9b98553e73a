#pragma once
// TurnplateDraw: the lucky wheel's prize draw. Each of the eight sectors has a weight; a random
// number from 1 to the total picks the first sector whose running sum reaches it, so sector i
// comes up with probability weight i / total. Weights past the eighth are not sectors and are
// never drawn; a total of 0 draws nothing.

#include <array>
#include <optional>
#include <vector>

namespace game {

class TurnplateDraw {
  public:
    // Sectors on the wheel.
    static constexpr int kSectorCount = 8;

    // Weight of each sector for the current draw.
    std::array<int, kSectorCount> AwardIdRandom{};
    // Running sums of AwardIdRandom.
    std::array<int, kSectorCount> AwardIdRandomSum{};

    // Takes the first eight weights (missing ones count as 0, negative ones as 0) and their sums.
    void SetWeights(const std::vector<int>& weights);
    // The sum of the eight weights.
    int Total() const { return AwardIdRandomSum.back(); }
    // The sector a random number 1 … Total() picks; nothing outside that range.
    std::optional<int> SectorFor(int tempId) const;
    // Draws with the game's seeded random source; nothing when the total is 0. `tempId` gets the
    // random number.
    std::optional<int> Draw(int* tempId = nullptr) const;
    // Whether weights could draw any sector (one of the first eight is above 0).
    static bool Usable(const std::vector<int>& weights);
};

}  // namespace game
