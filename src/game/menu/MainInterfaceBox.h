#pragma once
// The template of the main menu (MainInterfaceControllor), and the packing of its row of
// navigation buttons.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

engine::Node* BuildMainInterface(engine::World& world);
// Places the shown buttons of the navigation row `row` side by side from its left end, so a
// hidden one leaves no gap; those that do not fit before the play buttons stand in a column
// above the first one.
void PackMainInterfaceButtons(engine::Node* row);
// How many buttons the row holds before the play buttons on a screen `visibleWidth` design units
// wide.
int MainInterfaceButtonsPerRow(float visibleWidth);

}  // namespace game
