/*
 * Turns a list of sector weights into running sums and picks a sector from them. SetWeights must
 * come before SectorFor or Draw, because with the initial zero sums both return nothing.
 */
#include "game/activities/TurnplateDraw.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"

namespace game {

void TurnplateDraw::SetWeights(const std::vector<int>& weights) {
    long long sum = 0;
    for (int i = 0; i < kSectorCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int w = at < weights.size() ? std::max(weights[at], 0) : 0;
        AwardIdRandom[at] = w;
        // Huge weights cannot overflow the sums: the total stays a valid upper bound.
        sum = std::min<long long>(sum + w, std::numeric_limits<int>::max() - 1);
        AwardIdRandomSum[at] = static_cast<int>(sum);
    }
}

std::optional<int> TurnplateDraw::SectorFor(int tempId) const {
    if (tempId < 1 || tempId > Total()) return std::nullopt;
    // A sector of weight 0 repeats the sum before it and is never the first to reach tempId:
    // weights 2, 0, 3 give sums 2, 2, 5, and 3 picks sector 2.
    for (int i = 0; i < kSectorCount; ++i)
        if (tempId <= AwardIdRandomSum[static_cast<size_t>(i)]) return i;
    return std::nullopt;
}

std::optional<int> TurnplateDraw::Draw(int* tempId) const {
    if (Total() < 1) return std::nullopt;
    // The cap in SetWeights leaves room for this + 1 within int.
    const int r = engine::Random::Range(1, Total() + 1);
    if (tempId) *tempId = r;
    return SectorFor(r);
}

bool TurnplateDraw::Usable(const std::vector<int>& weights) {
    const size_t n = std::min(weights.size(), static_cast<size_t>(kSectorCount));
    return std::any_of(weights.begin(), weights.begin() + static_cast<long>(n), [](int w) { return w > 0; });
}

}  // namespace game
