#pragma once
// FocusNavigation: a box whose buttons do not sit on a grid (the level map's road) steps the
// keyboard / controller focus itself. While such a box is up it registers in Current; the focus
// asks it first and falls back to the grid when it declines.

namespace engine {
class UIButton;
}

namespace game {

class FocusNavigation {
  public:
    static inline FocusNavigation* Current = nullptr;

    virtual ~FocusNavigation() = default;
    // Moves the focus one step (−1 / +1 on one axis) from `focused`; false leaves the step to
    // the grid.
    virtual bool SelectNext(engine::UIButton* focused, int xInc, int yInc) = 0;
};

}  // namespace game
