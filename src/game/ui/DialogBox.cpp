/*
 * Shows a timed text panel by switching its node on at the origin, while the TimeHide routine
 * counts TimeHideTime down and switches it off again.
 */
#include "game/ui/DialogBox.h"

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "game/race/GameData.h"
#include "game/ui/GlobalConst.h"

namespace game {

void DialogBox::Init() {
    Instance = this;
    node()->SetLocalPosition(GlobalConst::RightHidePos);
}

void DialogBox::OnDestroy() {
    // A newer panel may already have taken Instance; only the panel it points to clears it.
    if (Instance == this) Instance = nullptr;
}

void DialogBox::ShowDialog(const std::string& text, float time) {
    node()->SetActive(true);
    if (TextInfo) TextInfo->SetText(text);
    node()->SetLocalPosition(engine::Vec3(0.f));
    TimeHideTime = time;
    StartRoutine("TimeHide", TimeHide());
}

engine::Routine DialogBox::TimeHide() {
    while (true) {
        // Waiting first keeps the panel up until the next frame even for a time of 0.
        co_await engine::NextFrame{};
        if (GameData::Instance && GameData::Instance->IsPause()) continue;
        TimeHideTime -= engine::Time::deltaTime;
        if (TimeHideTime <= 0.f) {
            Hide();
            co_return;
        }
    }
}

void DialogBox::Hide() {
    node()->SetActive(false);
}

void DialogBox::OnButtonClick() {
    StopRoutine("TimeHide");
    engine::Tweens::Kill("DialogAni");
    Hide();
}

}  // namespace game
