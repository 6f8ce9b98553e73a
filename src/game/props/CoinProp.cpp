/*
 * Settles a pickup in one pass: a call without a car changes nothing, any other hides the coin and
 * asks for the particle, and only the player's car goes on to the bank, the HUD coin and the
 * sound.
 */
#include "game/props/CoinProp.h"

#include "engine/Node.h"
#include "game/data/PropConfigData.h"
#include "game/props/DropItemManage.h"
#include "game/props/PropControl.h"
#include "game/race/GameData.h"
#include "game/race/SceneParticleController.h"
#include "game/sound/AudioManger.h"

namespace game {

void CoinProp::GetItem(PropControl* propCon) {
    // A magnet pull ends here without a car: the car's own trigger collects the coin.
    if (!propCon) return;
    Hide();
    engine::Node* car = propCon->node();
    if (SceneParticleController* particles = SceneParticleController::Instance)
        particles->PlayParticle(kTakenParticle, car->position() + car->forward() * kParticleAhead, car, 0.f);
    if (!propCon->isPlayer) return;
    // With curMulti 2 and an add value of 5, 100 coins become 110. An id of 0 banks nothing, yet
    // the HUD coin and the sound still follow.
    if (GameData* data = GameData::Instance; data && id != 0)
        data->SetCurCoin(data->curCoin() + data->curMulti * PropConfigData::Instance().GetAddCoin(id));
    if (DropItemManage* drops = DropItemManage::Instance) drops->DropCoin(node()->position(), 1);
    if (AudioManger* audio = AudioManger::Instance())
        audio->PlaySound(coinType == CoinType::Big ? AudioManger::SoundName::GetCoin
                                                   : AudioManger::SoundName::Get);
}

}  // namespace game
