/*
 * Gives a traffic car its road position and its coin value. Init looks the value up, and
 * AddCoinByID later pays it into the race's counter.
 */
#include "game/race/NormalCarItem.h"

#include "engine/Node.h"
#include "game/data/PropConfigData.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/RaceLabels.h"

namespace game {

void NormalCarItem::Init() {
    ItemBase::Init();
    addCoin = id != 0 ? PropConfigData::Instance().GetAddCoin(id) : 0;
}

void NormalCarItem::GetItem(PropControl* /*propCon*/) {}

void NormalCarItem::InitNormalCarPos(float moveLen, float xOffset) {
    carMove = GetComponent<CarMove>();
    if (!carMove) return;
    carMove->startPosLen = moveLen;
    carMove->xOffset = xOffset;
    node()->SetActive(true);
    carMove->StartRun();
}

void NormalCarItem::AddCoinByID() {
    GameData* data = GameData::Instance;
    if (!data || addCoin <= 0) return;
    // The multiplier reaches the counter but not the label: with curMulti 2 and addCoin 5, the
    // counter gains 10 and the label gets 5.
    data->SetCurCoin(data->curCoin() + data->curMulti * addCoin);
    if (RaceLabels* labels = RaceLabels::Current) labels->DropCoin(node()->position(), addCoin);
}

}  // namespace game
