/*
 * Turns the selected level's mission lists into HUD slots and keeps each mission's count current
 * until the race is decided. InitMissions builds missionList and then subscribes, so counter
 * changes reach a mission through OnCounter, while time missions are polled in Update. Coin, item,
 * speed-up and car-crash missions complete inside OnCounter; the rest wait for CheckMission. Both
 * paths end in Complete, which records the mission id and adds a star to GameData. Subscriptions
 * refer to missions by index, so they have to be dropped before the list is rebuilt.
 */
#include "game/flow/MissionBoard.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/LevelData.h"
#include "game/data/MissionData.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/profile/PlayerData.h"
#include "game/race/CarManager.h"
#include "game/race/GameData.h"
#include "game/ui/GlobalConst.h"

namespace game {

namespace {

// The race counter a mission follows; null for the live time mission.
GameData::DataChangeHandle<int>* CounterOf(GameData& data, MissionType type) {
    // Subscribe and Unsubscribe both choose the event here, so a handle is always removed from the
    // event that issued it.
    switch (type) {
        case MissionType::Ranking:
            return &data.RankChangeEvent;
        case MissionType::Coin:
            return &data.CoinChangeEvnet;
        case MissionType::Crash:
            return &data.CrashChangeEvent;
        case MissionType::Item:
            return &data.ItemUseChangeEvent;
        case MissionType::BeHitByItem:
            return &data.BeHitChangeEvent;
        case MissionType::SpeedUp:
            return &data.SpeedUpChangeEvent;
        case MissionType::CrashCar:
            return &data.CrashCarChangeEvent;
        case MissionType::LimitTime:
            break;
    }
    return nullptr;
}

// Missions met the moment their counter reaches the target.
bool CompletesAtOnce(MissionType type) {
    // The types left out can't be settled early: a place can still change, and crashes and hits
    // are limits to stay under, so CheckMission judges them.
    return type == MissionType::Coin || type == MissionType::Item || type == MissionType::SpeedUp ||
           type == MissionType::CrashCar;
}

template <class T>
T* ChildComponent(engine::Node* slot, const char* name) {
    engine::Node* child = slot ? slot->Find(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// Negative, NaN and infinite input reads 0:00. For example 181.2 rounds up to 182 and gives 3:02.
std::string MissionBoard::ClockText(float seconds) {
    // Whole seconds, rounded up: a countdown reads 0:00 only when nothing is left.
    const double s = std::isfinite(seconds) && seconds > 0.f ? std::ceil(static_cast<double>(seconds)) : 0.0;
    // The cap keeps the conversion to an integer in range for huge inputs.
    const long long whole = s > 1e9 ? 1000000000LL : static_cast<long long>(s);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

// A coin mission at 3 of 10 gives "3I10"; a time mission with 61.5 s left of 90 gives "1:02I1:30".
std::string MissionBoard::CountText(const MissionStruct& mission) {
    if (mission.type != MissionType::LimitTime)
        return std::to_string(static_cast<int>(mission.curNum)) + "I" +
               std::to_string(static_cast<int>(mission.maxNum));
    // The time left and the time allowed, both in minutes and seconds.
    return ClockText(mission.curNum) + "I" + ClockText(mission.maxNum);
}

void MissionBoard::ShowCount(engine::UILabel& label, const std::string& text) {
    // The full size is restored before measuring. Otherwise a label shrunk for an earlier long
    // count would be measured at its small font and stay small. A text 104 wide at size 22 ends at
    // 22 * 78 / 104 = 16.5.
    label.fontSize = kCountFontSize;
    label.SetText(text);
    const float width = label.PrintedSize().x;
    if (width > kCountMaxWidth) {
        // A long count gets a smaller font rather than run into the description or the tick.
        label.fontSize = kCountFontSize * kCountMaxWidth / width;
        label.Refresh();
    }
}

void MissionBoard::Awake() {
    Instance = this;
}

void MissionBoard::OnDestroy() {
    Unsubscribe();
    // Cleared only if it still points here, so a board that has since registered itself is not
    // wiped out.
    if (Instance == this) Instance = nullptr;
}

void MissionBoard::Start() {
    InitMissions();
}

void MissionBoard::OnEnable() {
    // Before InitMissions has run there is nothing to follow, and InitMissions subscribes by
    // itself when it finishes.
    if (built_) Subscribe();
}

void MissionBoard::OnDisable() {
    Unsubscribe();
}

void MissionBoard::InitMissions() {
    PlayerData& profile = PlayerData::Instance();
    if (profile.IsWuJinGameMode()) {
        node()->SetActive(false);
        return;
    }
    // Must come before the clear: Unsubscribe finds each handle's event through the mission's type
    // in missionList, and with an empty list the old callbacks would stay registered.
    Unsubscribe();
    missionList.clear();
    isUpdateLimitTimeCheck = false;
    iCurLevel = profile.GetSelectedLevel();
    const std::vector<int> ids = LevelData::Instance().GetMissionIdList(iCurLevel);
    const std::vector<int> targets = LevelData::Instance().GetMissionNumList(iCurLevel);
    const MissionData& table = MissionData::Instance();
    for (size_t i = 0; i < ids.size(); ++i) {
        MissionStruct m;
        m.id = ids[i];
        // A mission without a matching entry in the target list gets the target 0.
        m.maxNum = i < targets.size() ? static_cast<float>(targets[i]) : 0.f;
        m.type = table.GetMissionType(m.id);
        m.icon = table.GetIcon(m.id);
        // With more missions than slots, the extra ones have no display but are still followed and
        // can still earn a star.
        m.showTrans = i < tranMissionList.size() ? tranMissionList[i] : nullptr;
        m.countText = ChildComponent<engine::UILabel>(m.showTrans, "Count");
        m.desText = ChildComponent<engine::UILabel>(m.showTrans, "Desc");
        if (m.showTrans) m.showTrans->SetActive(true);
        if (auto* icon = ChildComponent<engine::UISprite>(m.showTrans, "Icon")) icon->spriteName = m.icon;
        if (engine::Node* mark = m.showTrans ? m.showTrans->Find("Complete") : nullptr)
            mark->SetActive(false);
        if (m.desText) m.desText->SetText(table.GetGameDes(m.id));
        if (m.countText) {
            // The count reads "current I target"; the HUD's number font draws that I as a slash.
            m.countText->printAs = {{'I', '/'}};
            // Nothing counted yet; a time mission starts with all its time left.
            MissionStruct start = m;
            // Only the copy used for this first text holds the full time; the stored mission keeps
            // curNum at 0 until Update or CheckMission sets it.
            start.curNum = m.type == MissionType::LimitTime ? m.maxNum : 0.f;
            ShowCount(*m.countText, CountText(start));
        }
        curMissionType = m.type;
        if (m.type == MissionType::LimitTime) isUpdateLimitTimeCheck = true;
        if (m.type == MissionType::Ranking) minRank = static_cast<int>(m.maxNum);
        missionList.push_back(m);
    }
    // Slots beyond the level's mission count are hidden.
    for (size_t i = ids.size(); i < tranMissionList.size(); ++i)
        if (tranMissionList[i]) tranMissionList[i]->SetActive(false);
    built_ = true;
    Subscribe();
}

void MissionBoard::Subscribe() {
    // Dropping old handles first makes repeated calls harmless: OnEnable and InitMissions can both
    // get here without a counter calling back twice.
    Unsubscribe();
    GameData* data = GameData::Instance;
    if (!data) return;
    for (size_t i = 0; i < missionList.size(); ++i) {
        auto* counter = CounterOf(*data, missionList[i].type);
        // The callback captures the index rather than a pointer, since growing or refilling the
        // vector would leave a pointer dangling.
        if (counter) handles_.emplace_back(i, counter->Add([this, i](const int& v) { OnCounter(i, v); }));
    }
}

void MissionBoard::Unsubscribe() {
    GameData* data = GameData::Instance;
    if (data) {
        for (const auto& [index, handle] : handles_) {
            if (index >= missionList.size()) continue;
            if (auto* counter = CounterOf(*data, missionList[index].type)) counter->Remove(handle);
        }
    }
    // Cleared even when GameData is already gone, because the handles mean nothing without the
    // events they came from.
    handles_.clear();
}

void MissionBoard::Refresh(const MissionStruct& mission) {
    if (mission.countText) ShowCount(*mission.countText, CountText(mission));
}

void MissionBoard::OnCounter(size_t index, int value) {
    if (index >= missionList.size()) return;
    MissionStruct& m = missionList[index];
    m.curNum = static_cast<float>(value);
    Refresh(m);
    // The isComplete test keeps a counter that goes on rising past the target from awarding the
    // star again; the shown count still follows it.
    if (!m.isComplete && CompletesAtOnce(m.type) && m.curNum >= m.maxNum) Complete(m);
}

void MissionBoard::Complete(MissionStruct& mission) {
    mission.isComplete = true;
    if (engine::Node* mark = mission.showTrans ? mission.showTrans->Find("Complete") : nullptr) {
        mark->SetActive(true);
        // The tick appears at double size and shrinks to normal over PlayTime.
        mark->SetLocalScale(engine::Vec3(2.f));
        engine::Tweens::Scale(mark, 1.f, GlobalConst::PlayTime);
    }
    if (GameData* data = GameData::Instance) {
        data->completeMissionIds.push_back(mission.id);
        data->StarCount += 1;
    }
}

void MissionBoard::Update() {
    if (!isUpdateLimitTimeCheck) return;
    const GameData* data = GameData::Instance;
    if (!data || data->IsPause()) return;
    for (MissionStruct& m : missionList) {
        // A completed time mission is skipped, so its display stays at the value it was completed
        // with.
        if (m.type != MissionType::LimitTime || m.isComplete) continue;
        m.curNum = GamePlayerUIControllor::RemainingTime();
        Refresh(m);
    }
}

void MissionBoard::CheckMission() {
    const GameData* data = GameData::Instance;
    const CarManager* race = CarManager::Instance;
    // The place frozen at the finish (the live place when the race has not frozen one).
    const int place = race && race->finalRank > 0 ? race->finalRank : (data ? data->rank() : 0);
    for (MissionStruct& m : missionList) {
        if (m.isComplete) continue;
        bool met = false;
        switch (m.type) {
            case MissionType::LimitTime:
                m.curNum = GamePlayerUIControllor::RemainingTime();
                // Finishing with exactly 0 s left still counts as in time.
                met = m.curNum >= 0.f;
                break;
            case MissionType::Ranking:
                m.curNum = static_cast<float>(place);
                // A lower place is better: with target 3, places 1 to 3 pass and 4 does not.
                met = place <= static_cast<int>(m.maxNum);
                break;
            case MissionType::Crash:
                if (data) m.curNum = static_cast<float>(data->crashCount());
                // The target itself is already too many: with target 3, two crashes pass and three
                // fail. Hits by items below follow the same rule.
                met = m.curNum < m.maxNum;
                break;
            case MissionType::BeHitByItem:
                if (data) m.curNum = static_cast<float>(data->beHitCount());
                met = m.curNum < m.maxNum;
                break;
            default:
                // The remaining types were completed in OnCounter if they reached their target, so
                // one that is still open here stays unmet.
                break;
        }
        Refresh(m);
        if (met) Complete(m);
    }
}

}  // namespace game
