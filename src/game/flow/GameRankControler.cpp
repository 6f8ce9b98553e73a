/*
 * Runs the end-of-race standings. Show puts the box up in place of the HUD, has InitRankData fill
 * the rows and schedules Hide, which passes control on to the score screen. The row order comes
 * from OrderCars, which rearranges a local copy of the race's car list but, in an elimination
 * race, writes finish flags and times into the shared cars themselves. Hide is reached both from
 * the timer and from Back, so it cancels the timer and does its work only while the node is still
 * active.
 */
#include "game/flow/GameRankControler.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/flow/GameController.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/GameRankItem.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

int GameRankControler::CompareList(const CarMove* x, const CarMove* y) {
    if (x->runningTime < y->runningTime) return -1;
    if (x->runningTime > y->runningTime) return 1;
    return 0;
}

void GameRankControler::OrderCars(std::vector<CarMove*>& cars, const CarMove* player, bool weedout,
                                  float playerTime) {
    // With the player at moveLen 900, cars at 950 and 900 become finished and take playerTime,
    // while one at 850 becomes unfinished and keeps its own runningTime. Without a player the
    // limit is 0.
    if (weedout) {
        const float playerLen = player ? player->moveLen : 0.f;
        for (CarMove* car : cars) {
            car->isFinish = car->moveLen >= playerLen;
            if (car->isFinish) car->runningTime = playerTime;
        }
        return;
    }
    // The sort is stable, so cars with equal times stay in the order they came in, the one further
    // along first.
    std::stable_sort(cars.begin(), cars.end(),
                     [](const CarMove* x, const CarMove* y) { return CompareList(x, y) < 0; });
}

void GameRankControler::Awake() {
    Instance = this;
}

void GameRankControler::OnDestroy() {
    // A newer box may have taken Instance over, and its pointer must survive the end of this one.
    if (Instance == this) Instance = nullptr;
}

void GameRankControler::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void GameRankControler::Show() {
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance) {
        hud->ReleaseSteering();
        hud->node()->SetActive(false);
    }
    UIBoxBase::Show();
    node()->SetActive(true);
    node()->SetLocalPosition(GlobalConst::ShowPos);
    InitRankData();
    // A second Show restarts the five seconds; an earlier timer left running would close the box
    // too soon.
    CancelInvoke("Hide");
    Invoke("Hide", kShowTime, [this] { Hide(); });
}

void GameRankControler::InitRankData() {
    const CarManager* race = CarManager::Instance;
    std::vector<CarMove*> cars = race ? race->GetCarMoveSortList() : std::vector<CarMove*>{};
    // OrderCars expects the furthest car first and, in an elimination race, keeps this order as
    // the standings.
    std::reverse(cars.begin(), cars.end());
    const CarMove* player = PlayerCarControl::Instance ? PlayerCarControl::Instance->carMove : nullptr;
    if (!player && race) player = race->playerCarMove;
    const bool weedout = race && race->Rule().EliminatesCars();
    OrderCars(cars, player, weedout, race ? race->playerUseTime : 0.f);
    // Rows beyond the last car are switched off, cars beyond the last row are not listed, and a
    // null row still uses up its place.
    for (size_t i = 0; i < itemList.size(); ++i) {
        GameRankItem* row = itemList[i];
        if (!row) continue;
        if (i >= cars.size()) {
            row->node()->SetActive(false);
            continue;
        }
        const CarMove* car = cars[i];
        row->node()->SetActive(true);
        // A time of -1 tells SetData to show the note instead of a time.
        row->SetData(static_cast<int>(i) + 1, car->carId, car->isFinish ? car->runningTime : -1.f,
                     car->isPlayer);
        engine::Node* n = row->node();
        engine::Vec3 p = n->localPosition();
        // Just x is animated, so y and z keep the row's layout. The third row (i = 2) waits 0.3 s
        // and comes to rest at 0.6 s.
        n->SetLocalPosition(engine::Vec3(kRowStartX, p.y, p.z));
        engine::Tweens::MoveLocal(n, engine::Vec3(0.f, p.y, p.z), kRowSlideTime)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * kRowDelay);
    }
}

void GameRankControler::Hide() {
    CancelInvoke("Hide");
    // Once off screen the hand-over has happened; a late second call changes nothing.
    if (!node()->activeSelf()) return;
    UIBoxBase::Hide();
    node()->SetActive(false);
    node()->SetLocalPosition(GlobalConst::LeftHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GameRank);
    if (GameData* data = GameData::Instance) data->SetIsPause(true);
    // The same hand-over as the race flow's end screen: the score screen, then the 3D scene is
    // cleared 0.8 s later.
    if (GameController* flow = GameController::Instance) {
        flow->ShowEndGame();
    } else {
        raceboxes::ShowBox(UISceneModuleType::GameEndingScore);
    }
}

void GameRankControler::Back() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    Hide();
}

}  // namespace game
