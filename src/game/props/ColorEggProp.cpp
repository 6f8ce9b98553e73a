/*
 * Draws at each Init whether the egg stays on the road; a pickup hides it, adds one to the race's
 * egg count, then asks for the sound and the HUD message.
 */
#include "game/props/ColorEggProp.h"

#include "engine/Node.h"
#include "engine/Random.h"
#include "game/props/DropItemManage.h"
#include "game/race/GameData.h"
#include "game/services/ExchangeActivityData.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"

namespace game {

bool ColorEggProp::RollVisible() {
    const PlatformSetting* setting = PlatformSetting::Instance();
    if (setting && setting->PayVersionType() == PayVersionItemType::ShenHe) return false;
    ExchangeActivityData& activity = ExchangeActivityData::Instance();
    if (!activity.GetActivityEnable()) return false;
    // With a probability of 0.3, a draw of 0.2 shows the egg and 0.5 does not.
    return engine::Random::Value() <= activity.GetProbability();
}

void ColorEggProp::Init() {
    PropsBase::Init();
    // Comes after the base Init so that hiding has the last word.
    if (!RollVisible()) node()->SetActive(false);
}

void ColorEggProp::GetItem(PropControl* /*propCon*/) {
    Hide();
    if (GameData* data = GameData::Instance) data->curEggCount += 1;
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::GetCoin);
    if (DropItemManage* drops = DropItemManage::Instance) drops->ShowGetColorEgg();
}

}  // namespace game
