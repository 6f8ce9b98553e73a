/*
 * Fills one day row of the sign-in dialog. Init looks up the day's title and rewards, resolves
 * each reward against the cars the player owns, and spreads the results over the row's fixed
 * slots, hiding those left over.
 */
#include "game/menu/SignInItem.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/SignInData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/SignInRewardEntry.h"
#include "game/profile/PlayerData.h"

namespace game {

void SignInItem::Init(int shownDay) {
    day = shownDay;
    raceboxes::SetText(TitleText, SignInData::Instance().GetTitle(day));
    const std::vector<SignInRewardEntry> entries = SignInRewardEntry::ForDay(day);
    const std::vector<int> owned = PlayerData::Instance().GetModelState();
    // The icon list sets the number of slots, so rewards beyond it are not shown; a missing count
    // label is tolerated.
    for (size_t i = 0; i < IconImages.size(); ++i) {
        engine::UISprite* icon = IconImages[i];
        engine::UILabel* count = i < CountTexts.size() ? CountTexts[i] : nullptr;
        const bool used = i < entries.size();
        if (icon) raceboxes::SetShown(icon->node(), used);
        if (count) raceboxes::SetShown(count->node(), used);
        if (!used) continue;
        const SignInRewardEntry::Grant grant = entries[i].Resolve(owned);
        if (icon) icon->spriteName = grant.icon;
        raceboxes::SetText(count, grant.CountText());
    }
}

void SignInItem::GetedReward(bool claimed) {
    raceboxes::SetShown(GetedImage, claimed);
}

void SignInItem::PlayParticleEffect(int index) {
    // A negative index plays every burst, and one past the end plays none.
    for (size_t i = 0; i < particles.size(); ++i)
        if (particles[i] && (index < 0 || static_cast<size_t>(index) == i)) particles[i]->Play();
}

}  // namespace game
