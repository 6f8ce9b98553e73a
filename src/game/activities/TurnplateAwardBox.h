#pragma once
// The templates of the lucky wheel's small boxes: the prize box (TurnplateAwardControllor), the
// phone-number box (PhoneNumberInputControllor) and the two phone-credit boxes (HuaFeiManager,
// HistoricRecordManager).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildTurnplateAward(engine::World& world);
engine::Node* BuildPhoneNumberInput(engine::World& world);
engine::Node* BuildHuaFeiDisplay(engine::World& world);
engine::Node* BuildHistoricHuaFeiDisplay(engine::World& world);

}  // namespace game
