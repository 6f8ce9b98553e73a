#pragma once
// GuideSprites: the tutorial's pictures (the guide box and the looping finger hint): the pointing hand (its
// fingertip in the top left corner of the picture, so the placements of DirectionType turn it onto the
// button) and the speech bubble (its tail at the bottom left).

namespace game {

class GuideSprites {
  public:
    static constexpr const char* kHand = "guide_hand";
    static constexpr const char* kBubble = "guide_bubble";
    // The bubble's width over its height.
    static constexpr float kBubbleAspect = 3.2f;

    // Registers the pictures unless they are there already.
    static void Register();
};

}  // namespace game
