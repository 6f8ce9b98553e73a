/*
 * Fills one standings row from a car's place, model id and time, showing either the time or a note
 * in its place.
 */
#include "game/flow/GameRankItem.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/race/CarManager.h"
#include "game/race/RaceRule.h"

namespace game {

std::string GameRankItem::SecondsToTimeStr(float sec) {
    // Negative, infinite and NaN times read as 0:00:00; converting the last two to int would be
    // undefined.
    if (!std::isfinite(sec) || sec < 0.f) sec = 0.f;
    const int s = static_cast<int>(sec);
    // Hundredths are cut, not rounded: 75.5 s gives s = 75 and c = 50, shown as 1:15:50.
    const int c = static_cast<int>((sec - static_cast<float>(s)) * 100.f);
    char text[48];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 60, s % 60, c);
    return text;
}

std::string GameRankItem::UnfinishedText(bool weedout) {
    return weedout ? "Finished" : "Un Finish";
}

void GameRankItem::SetData(int rank, int id, float useTime, bool isPlayer) {
    carId = id;
    if (rankIndexText) rankIndexText->SetText(std::to_string(rank));
    const ModelData& models = ModelData::Instance();
    if (nameText) nameText->SetText(models.GetName(id));
    if (iconSprite) iconSprite->spriteName = models.GetPlayerIcon(id);
    const bool timed = useTime >= 0.f;
    if (timeText) {
        if (timed) timeText->SetText(SecondsToTimeStr(useTime));
        // The time and the note are switched in opposite ways, so a row that is filled again does
        // not keep the other label from before.
        timeText->node()->SetActive(timed);
    }
    if (unFinishText) {
        unFinishText->node()->SetActive(!timed);
        const bool weedout = CarManager::Instance && CarManager::Instance->Rule().EliminatesCars();
        if (!timed) unFinishText->SetText(UnfinishedText(weedout));
    }
    if (particleGO) particleGO->SetActive(isPlayer);
}

}  // namespace game
