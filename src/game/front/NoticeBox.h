#pragma once
// NoticeBox: what the window shows when something went wrong with the player's data (a save that
// failed, a profile that could not be read or was set aside): a small panel at the top of the
// screen, above every box of the game, with the text of engine::Notices one at a time. A click
// on it closes it; the next notice, if any, follows.

#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
class UILabel;
class World;
}  // namespace engine

namespace game {

class NoticeBox : public engine::Component {
  public:
    // The node's name.
    static constexpr const char* kNodeName = "DataNotice";

    // Builds the box (hidden) as a root that outlives scene changes.
    static NoticeBox* Create(engine::World& world);

    // The text shown ("" while hidden).
    const std::string& Shown() const { return shown_; }
    void Show(const std::string& text);
    // Closes the box (the click does this).
    void Close();

    void Update() override;

  private:
    engine::Node* panel_ = nullptr;
    engine::UILabel* text_ = nullptr;
    std::string shown_;
};

}  // namespace game
